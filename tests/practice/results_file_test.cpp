#include "practice/results_file.h"

#include <gtest/gtest.h>

namespace pelorin {
namespace {

TEST(ResultsFolder, EndsWithOneSlashAndKeepsIt)
{
    const struct {
        const char* folder;
        const char* completed;
    } cases[] = {
        {"/home/class/results", "/home/class/results/"},
        {"/home/class/results/", "/home/class/results/"},
        {"/", "/"},
        {"", "/"},
    };
    for (const auto& c : cases) {
        TeacherOptions options;
        options.resultsFolder = c.folder;
        completefolder(options);
        EXPECT_EQ(options.resultsFolder, c.completed) << c.folder;
        completefolder(options);
        EXPECT_EQ(options.resultsFolder, c.completed) << "a second completion adds nothing";
    }
}

TEST(ResultsFileName, NamePiecesAreMadeSafe)
{
    const struct {
        const char* typed;
        const char* safe;
    } cases[] = {
        {"Smith", "Smith"},
        {"O'Brien-Jones", "O'Brien-Jones"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},  // letters beyond ASCII stay
        {"../../etc", ".._.._etc"},
        {"a\\b", "a_b"},
        {".", "_"},
        {"..", "__"},
        {"..x", "..x"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tab\there\x7F", "tab_here_"},
        {"c1\xC2\x85", "c1_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safenamepiece(c.typed), c.safe) << c.typed;
}

TEST(ResultsFileName, UsesTheMomentTheTextWasBuilt)
{
    PupilDetails pupil;
    pupil.firstName = "Anna";
    pupil.surname = "Smith";
    EXPECT_EQ(resultsfilename(pupil, {2004, 3, 5, 9, 7, 40}), "Smith Anna 5-3-2004 9.07.txt");
    EXPECT_EQ(resultsfilename(pupil, {2026, 12, 13, 14, 42, 0}), "Smith Anna 13-12-2026 14.42.txt");
    EXPECT_EQ(resultsfilename(pupil, {2026, 12, 13, 0, 0, 0}, 3), "Smith Anna 13-12-2026 0.00 (3).txt");

    TeacherOptions options;
    options.resultsFolder = "/srv/results/";
    EXPECT_EQ(resultsfilepath(options, pupil, {2004, 3, 5, 9, 7, 0}).string(), "/srv/results/Smith Anna 5-3-2004 9.07.txt");
}

TEST(ResultsFileContent, IsTheTextAndOneLineEnd)
{
    EXPECT_EQ(resultsfilecontent("     A B\r\n\r\n     x"), "     A B\r\n\r\n     x\r\n");
}

}  // namespace
}  // namespace pelorin
