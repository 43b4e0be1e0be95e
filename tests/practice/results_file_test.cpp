/*
 * Checks the pure helpers behind results files. completefolder ends the folder with one slash.
 * safenamepiece turns each unsafe or ill-formed part of a typed name into "_". resultsfilename
 * joins surname, first name, date, time and an optional copy number, within 255 bytes and without
 * a leading dot, and resultsfilepath joins it to the folder. resultsfilecontent adds one line end.
 * validUtf8 checks only byte structure, so a cut name can be shown to keep whole characters.
 */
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
    // Completing twice must give the same folder, so callers may complete it on every save. An
    // empty folder becomes "/".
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
        {"\xE6\x9D\x8E \xF0\x9F\x98\x80", "\xE6\x9D\x8E \xF0\x9F\x98\x80"},  // any well-formed letter or sign stays
        // Invisible format characters: zero-width space, right-to-left override, byte-order mark,
        // soft hyphen, word joiner, a tag character.
        {"a\xE2\x80\x8B" "b", "a_b"},
        {"\xE2\x80\xAEtxt.exe", "_txt.exe"},
        {"\xEF\xBB\xBFName", "_Name"},
        {"soft\xC2\xADhyphen", "soft_hyphen"},
        {"a\xE2\x81\xA0" "b", "a_b"},
        {"tag\xF3\xA0\x80\xA1", "tag_"},
        // Bytes that are not well-formed UTF-8 become one "_" each: a stray byte, a cut-off
        // character, an overlong "/", a surrogate, a code past U+10FFFF.
        {"bad\xFF" "byte", "bad_byte"},
        {"cut\xC3", "cut_"},
        {"\xE2\x80", "__"},
        {"\xC0\xAF", "__"},
        {"\xED\xA0\x80", "___"},
        {"\xF4\x90\x80\x80", "____"},
    };
    // Separators, reserved characters, control characters and invisible format characters each
    // become one "_". Bytes that are not well-formed UTF-8 become one "_" per byte, so a two-byte
    // cut-off sequence gives "__".
    for (const auto& c : cases)
        EXPECT_EQ(safenamepiece(c.typed), c.safe) << c.typed;
}

TEST(ResultsFileName, UsesTheMomentTheTextWasBuilt)
{
    PupilDetails pupil;
    pupil.firstName = "Anna";
    pupil.surname = "Smith";
    // Day, month and hour have no leading zero, minutes always have two digits and seconds are
    // dropped: 5 March 2004 at 9:07:40 gives "5-3-2004 9.07". A copy number of 3 adds " (3)"
    // before ".txt".
    EXPECT_EQ(resultsfilename(pupil, {2004, 3, 5, 9, 7, 40}), "Smith Anna 5-3-2004 9.07.txt");
    EXPECT_EQ(resultsfilename(pupil, {2026, 12, 13, 14, 42, 0}), "Smith Anna 13-12-2026 14.42.txt");
    EXPECT_EQ(resultsfilename(pupil, {2026, 12, 13, 0, 0, 0}, 3), "Smith Anna 13-12-2026 0.00 (3).txt");

    TeacherOptions options;
    options.resultsFolder = "/srv/results/";
    EXPECT_EQ(resultsfilepath(options, pupil, {2004, 3, 5, 9, 7, 0}).string(), "/srv/results/Smith Anna 5-3-2004 9.07.txt");
}

// Reads each character's length from its lead byte's top bits. For example, 0xC3 >> 5 is 6, so a
// two-byte character, and each following byte must match 10xxxxxx. A lead byte of any other
// pattern, or a character running past the end, fails.
bool validUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// Each case is too long in the surname, the first name or both, and the last uses the widest copy
// number, 9999.
TEST(ResultsFileName, FitsTheFileSystemsNameLimitWithWholeCharacters)
{
    const std::string e = "\xC3\xA9";  // two bytes
    std::string longE, longX(300, 'x');
    for (int i = 0; i < 200; ++i)
        longE += e;
    const struct {
        std::string surname, first;
        int copy;
    } cases[] = {
        {longX, "Anna", 1},
        {"Smith", longE, 1},
        {longX, longE, 1},
        {longE, longX, 9999},
    };
    for (const auto& c : cases) {
        PupilDetails pupil;
        pupil.surname = c.surname;
        pupil.firstName = c.first;
        const std::string name = resultsfilename(pupil, {2026, 12, 13, 14, 42, 0}, c.copy);
        EXPECT_LE(name.size(), 255u);
        // The 250 lower bound leaves room for whole-character cuts: dropping a two-byte character
        // can leave the name a byte short of 255, never five.
        EXPECT_GE(name.size(), 250u) << "no more is cut than needed";
        EXPECT_TRUE(validUtf8(name)) << name;
        const std::string tail = c.copy > 1 ? " 13-12-2026 14.42 (9999).txt" : " 13-12-2026 14.42.txt";
        // The date, time and copy number are never cut, and both names keep their first bytes.
        EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
        EXPECT_EQ(name.substr(0, 5), c.surname.substr(0, 5)) << "the surname still leads";
        EXPECT_NE(name.find(" " + c.first.substr(0, 4)), std::string::npos) << "the first name keeps a part too";
    }
    PupilDetails shortNames;
    shortNames.surname = "Smith";
    shortNames.firstName = "Anna";
    EXPECT_EQ(resultsfilename(shortNames, {2026, 12, 13, 14, 42, 0}), "Smith Anna 13-12-2026 14.42.txt");
}

// Only the leading dot is replaced: ".Smith" gives "_Smith", "..Smith" gives "_.Smith", and "."
// already becomes "_" as a name piece.
TEST(ResultsFileName, NeverMakesAHiddenFile)
{
    PupilDetails pupil;
    pupil.firstName = "Anna";
    for (const char* surname : {".Smith", "..Smith", "."}) {
        pupil.surname = surname;
        const std::string name = resultsfilename(pupil, {2004, 3, 5, 9, 7, 0});
        EXPECT_EQ(name.front(), '_') << surname;
        EXPECT_EQ(name.substr(1), std::string(surname).substr(1) + " Anna 5-3-2004 9.07.txt") << surname;
    }
}

TEST(ResultsFileContent, IsTheTextAndOneLineEnd)
{
    // The line end is appended even though the text ends without one.
    EXPECT_EQ(resultsfilecontent("     A B\r\n\r\n     x"), "     A B\r\n\r\n     x\r\n");
}

}  // namespace
}  // namespace pelorin
