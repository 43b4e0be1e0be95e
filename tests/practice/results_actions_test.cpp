/*
 * Checks how a finished set's results text leaves the program: automatic saving to a pupil-named
 * file, the Save As path, printing and the atomic file write beneath them. The ResultsActions
 * fixture pairs a Pelorin with a headless face. The face logs message boxes and plays scripted
 * answers for the file dialog, the printer and the boxes, so each test scripts its replies before
 * calling autosaveresults, saveresults or printresults. SheetButtons instead drives a sheet that a
 * real five-question set opened, clicking its buttons through the face.
 */
#include "practice/results_actions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "menus/yearmenu.h"
#include "practice/frmCert.h"
#include "practice/practice_window.h"
#include "practice/results_file.h"
#include "practice/results_sheet.h"
#include "tests/file_helpers.h"
#include "tests/practice/pupil_at_practice.h"
#include "toolkit/files.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// "6 ÷ 2 = 3": the division sign is two bytes in UTF-8.
const std::string sampleText = "     Anna Smith\r\n\r\n     Divide.\r\n\r\n        6 \xC3\xB7 2 = 3\r\n\r\n     Test completed on "
                               "13/12/2026 at 9.07";
// The moment the text was built. File names keep day, month, year, hour and minute but drop the
// seconds, so 9:07:12 names a file "9.07".
const tk::DateTime built{2026, 12, 13, 9, 7, 12};
const std::string autoSaveMessage =
    "There is a problem with the results auto-save facility.\r\n"
    "Go to Teacher Options and select a different folder to\r\n"
    "auto-save the results to, or turn this facility off.";

using testfiles::filesIn;
using testfiles::readFile;

class ResultsActions : public ::testing::Test {
protected:
    // The results folder sits under the program folder and exists before each test, so only the
    // tests that point elsewhere meet a missing folder.
    ResultsActions() : face(p)
    {
        p.pupil.firstName = "Anna";
        p.pupil.surname = "Smith";
        p.options.printResultsEnabled = True;
        p.options.manualSave = True;
        results = p.programFolder() / "results";
        fs::create_directories(results);
        p.options.resultsFolder = results.string();
    }

    // Asserts that exactly one box was shown, with an exclamation icon and only an OK button.
    // Callers must script that OK answer before the action runs.
    void expectOneBox(const std::string& prompt, const std::string& title)
    {
        ASSERT_EQ(face.msgBoxLog().size(), 1u);
        EXPECT_EQ(face.msgBoxLog()[0].prompt, prompt);
        EXPECT_EQ(face.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
        EXPECT_EQ(face.msgBoxLog()[0].buttons, tk::MsgButtons::OkOnly);
        EXPECT_EQ(face.msgBoxLog()[0].title, title);
    }

    Pelorin p;
    tk::testing::Headless face;
    fs::path results;
};

TEST_F(ResultsActions, AutoSaveWritesTheNamedFileWithTheTextAndALineEnd)
{
    autosaveresults(p, sampleText, built);
    // The folder is completed with a trailing slash as a side effect of saving.
    EXPECT_EQ(p.options.resultsFolder, results.string() + "/");
    EXPECT_EQ(filesIn(results), std::vector<std::string>{"Smith Anna 13-12-2026 9.07.txt"});
    EXPECT_EQ(readFile(results / "Smith Anna 13-12-2026 9.07.txt"), sampleText + "\r\n");
    EXPECT_TRUE(face.msgBoxLog().empty());
}

// Each surname carries path separators, dots or a drive-style colon. The saved file must still
// land directly in the results folder under a flattened name.
TEST_F(ResultsActions, AutoSaveKeepsEveryNameInsideTheResultsFolder)
{
    const struct {
        const char* surname;
        const char* file;
    } cases[] = {
        {"../../escape", "_._.._escape Anna 13-12-2026 9.07.txt"},  // not hidden either
        {"a/b", "a_b Anna 13-12-2026 9.07.txt"},
        {"..", "__ Anna 13-12-2026 9.07.txt"},
        {"c:d", "c_d Anna 13-12-2026 9.07.txt"},
    };
    for (const auto& c : cases) {
        // The folder is emptied per case so each check sees exactly one file.
        fs::remove_all(results);
        fs::create_directories(results);
        p.pupil.surname = c.surname;
        autosaveresults(p, sampleText, built);
        EXPECT_EQ(filesIn(results), std::vector<std::string>{c.file}) << c.surname;
    }
    // Nothing was written beside or above the results folder.
    EXPECT_EQ(filesIn(p.programFolder()), std::vector<std::string>{"results"});
    EXPECT_TRUE(face.msgBoxLog().empty());
}

// A 300-character surname would push the name past 255 bytes, so the surname is cut. The tail "
// Anna 13-12-2026 9.07.txt" is 25 bytes, so the first file keeps 255 - 25 = 230 S's.
TEST_F(ResultsActions, AutoSaveOfAVeryLongNameStillSavesTheResults)
{
    p.pupil.surname = std::string(300, 'S');
    autosaveresults(p, sampleText, built);
    // The second save in the same minute gets a copy number, so its surname is cut further to fit
    // the longer tail; both names still start with 100 S's.
    autosaveresults(p, "second set", built);
    EXPECT_TRUE(face.msgBoxLog().empty());
    const std::vector<std::string> files = filesIn(results);
    ASSERT_EQ(files.size(), 2u);
    for (const std::string& file : files) {
        EXPECT_LE(file.size(), 255u);
        EXPECT_EQ(file.substr(0, 100), std::string(100, 'S'));
    }
    const std::string tail = " Anna 13-12-2026 9.07.txt";
    EXPECT_EQ(readFile(results / (std::string(255 - tail.size(), 'S') + tail)), sampleText + "\r\n");
}

// Saves in the same minute do not overwrite each other. The second and third get " (2)" and " (3)"
// before ".txt", and each file keeps its own text.
TEST_F(ResultsActions, TwoSetsInOneMinuteKeepBothFiles)
{
    autosaveresults(p, "first set", built);
    autosaveresults(p, "second set", built);
    autosaveresults(p, "third set", built);
    EXPECT_EQ(filesIn(results), (std::vector<std::string>{"Smith Anna 13-12-2026 9.07 (2).txt",
                                                          "Smith Anna 13-12-2026 9.07 (3).txt",
                                                          "Smith Anna 13-12-2026 9.07.txt"}));
    EXPECT_EQ(readFile(results / "Smith Anna 13-12-2026 9.07.txt"), "first set\r\n");
    EXPECT_EQ(readFile(results / "Smith Anna 13-12-2026 9.07 (2).txt"), "second set\r\n");
    EXPECT_EQ(readFile(results / "Smith Anna 13-12-2026 9.07 (3).txt"), "third set\r\n");
}

// The first folder does not exist and the second lies under a plain file. Autosave creates
// neither, shows the auto-save problem box instead, and leaves the completed folder in the
// options.
TEST_F(ResultsActions, AutoSaveToAFolderThatCannotBeWrittenSaysSoAndWritesNothing)
{
    std::ofstream(p.programFolder() / "plain-file") << "not a folder";
    const fs::path folders[] = {results / "missing", p.programFolder() / "plain-file" / "results"};
    for (const fs::path& folder : folders) {
        // A fresh program and face per folder keep each case's message log and scripted answers
        // apart.
        Pelorin q;
        tk::testing::Headless qface(q);
        q.pupil = p.pupil;
        q.options.resultsFolder = folder.string();
        qface.answer(tk::MsgAnswer::Ok);
        autosaveresults(q, sampleText, built);
        ASSERT_EQ(qface.msgBoxLog().size(), 1u) << folder;
        EXPECT_EQ(qface.msgBoxLog()[0].prompt, autoSaveMessage);
        EXPECT_EQ(qface.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
        EXPECT_EQ(qface.msgBoxLog()[0].title, "Pelorin");
        EXPECT_EQ(q.options.resultsFolder, folder.string() + "/") << "the completed folder stays";
        EXPECT_FALSE(fs::exists(folder));
    }
    EXPECT_TRUE(filesIn(results).empty());
}

TEST_F(ResultsActions, SaveResultsProposesTheResultsFileAndWritesTheChosenOne)
{
    const fs::path chosen = results / "chosen.txt";
    face.fileDialog().choose(chosen);
    saveresults(p, sampleText, built);
    ASSERT_EQ(face.fileDialog().requests().size(), 1u);
    // The proposed name is the full path that resultsfilepath would give in the results folder.
    // The text-file filter is offered first and selected, at index 1.
    const tk::SaveAsRequest& request = face.fileDialog().requests()[0];
    EXPECT_EQ(request.fileName, (results / "Smith Anna 13-12-2026 9.07.txt").string());
    EXPECT_EQ(request.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(filesIn(results), std::vector<std::string>{"chosen.txt"});
    EXPECT_EQ(readFile(chosen), sampleText + "\r\n");
    EXPECT_TRUE(face.msgBoxLog().empty());
}

TEST_F(ResultsActions, SaveResultsCancelledWritesNothing)
{
    face.fileDialog().cancel();
    saveresults(p, sampleText, built);
    EXPECT_EQ(face.fileDialog().requests().size(), 1u);
    EXPECT_TRUE(filesIn(results).empty());
    EXPECT_TRUE(face.msgBoxLog().empty());
}

// The file dialog is scripted twice per round. Choosing an existing file asks whether to replace
// it. Answering No returns to the dialog, which is then cancelled, so the old content stays.
// Answering Yes in the second save overwrites it. Two replace questions in all.
TEST_F(ResultsActions, SaveResultsReplacesAnExistingFileOnlyWhenTheUserAgrees)
{
    const fs::path existing = results / "old.txt";
    std::ofstream(existing) << "earlier results";

    face.fileDialog().choose(existing, false);  // "replace?" No, then Cancel
    face.fileDialog().cancel();
    saveresults(p, sampleText, built);
    EXPECT_EQ(readFile(existing), "earlier results");

    face.fileDialog().choose(existing, true);
    saveresults(p, sampleText, built);
    EXPECT_EQ(readFile(existing), sampleText + "\r\n");
    EXPECT_EQ(face.fileDialog().replaceAsked().size(), 2u);
    EXPECT_EQ(filesIn(results), std::vector<std::string>{"old.txt"});
}

// The targets are a file under a missing folder, a file under a plain file, and an existing folder
// taken as the file. Each must end in the not-saved box.
TEST_F(ResultsActions, SaveResultsThatFailsSaysSoAndLeavesNoFile)
{
    std::ofstream(p.programFolder() / "plain-file") << "not a folder";
    fs::create_directories(results / "a-folder");
    const fs::path targets[] = {results / "missing" / "r.txt", p.programFolder() / "plain-file" / "r.txt",
                                results / "a-folder"};
    for (const fs::path& target : targets) {
        Pelorin q;
        tk::testing::Headless qface(q);
        q.pupil = p.pupil;
        // Copying the options carries manual saving and the results folder, so saveresults reaches
        // the dialog.
        q.options = p.options;
        qface.fileDialog().choose(target);
        qface.answer(tk::MsgAnswer::Ok);
        saveresults(q, sampleText, built);
        ASSERT_EQ(qface.msgBoxLog().size(), 1u) << target;
        EXPECT_EQ(qface.msgBoxLog()[0].prompt, "Your results have not been saved.");
        EXPECT_EQ(qface.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
        EXPECT_EQ(qface.msgBoxLog()[0].title, "Pelorin");
    }
    // Nothing half-written is left, not even a temporary file beside the folder that refused it.
    EXPECT_EQ(filesIn(results), std::vector<std::string>{"a-folder"});
    EXPECT_TRUE(filesIn(results / "a-folder").empty());
}

TEST_F(ResultsActions, ASaveAsDialogThatCannotBeShownSaysTheResultsAreNotSaved)
{
    // With no file dialog, saveresults cannot ask for a name and shows the not-saved box rather
    // than writing anywhere.
    p.setFileDialog(nullptr);  // no dialog at all: showing it fails
    face.answer(tk::MsgAnswer::Ok);
    saveresults(p, sampleText, built);
    expectOneBox("Your results have not been saved.", "Pelorin");
    EXPECT_TRUE(filesIn(results).empty());
}

// A test that forgot to script the dialog's answer fails with the script's own message; the
// program's failure message never stands in for it.
TEST_F(ResultsActions, AnUnscriptedSaveAsFailsTheTestInsteadOfShowingTheProgramsMessage)
{
    // The headless face throws ScriptError when a dialog is shown without a scripted answer.
    // saveresults must let it through rather than catch it as an ordinary failure.
    EXPECT_THROW(saveresults(p, sampleText, built), tk::testing::ScriptError);
    EXPECT_TRUE(face.msgBoxLog().empty());
    EXPECT_TRUE(filesIn(results).empty());
}

// saveresults returns before showing any dialog both when automatic saving is on and when saving
// is disabled.
TEST_F(ResultsActions, SaveResultsDoesNothingWhenSavingIsOffOrAutomatic)
{
    p.options.autoSave = True;
    saveresults(p, sampleText, built);
    p.options.autoSave = False;
    p.options.saveDisabled = True;
    saveresults(p, sampleText, built);
    EXPECT_TRUE(face.fileDialog().requests().empty());
    EXPECT_TRUE(filesIn(results).empty());
}

TEST_F(ResultsActions, PrintResultsPrintsTenEmptyLinesAndTheText)
{
    printresults(p, sampleText);
    const auto& docs = face.printer().documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs[0].sent);
    // Ten empty lines come first, then the text split at each "\r\n" into its seven lines.
    std::vector<std::string> expected(10, "");
    for (const char* line : {"     Anna Smith", "", "     Divide.", "", "        6 \xC3\xB7 2 = 3", "",
                             "     Test completed on 13/12/2026 at 9.07"})
        expected.push_back(line);
    EXPECT_EQ(docs[0].lines, expected);
    // Twelve printer calls: calls 1 to 10 each print one empty line, call 11 prints the whole
    // text, and call 12 sends the document. The failure cases below bear this out.
    EXPECT_EQ(face.printer().calls(), 12);
    EXPECT_TRUE(face.msgBoxLog().empty());
}

TEST_F(ResultsActions, EachFailingPrintingStepShowsItsMessageAndPrintingGoesOn)
{
    const struct {
        std::set<int> failing;
        int messages;
        std::size_t lines;  // printed lines of the document
        bool sent;
    } cases[] = {
        {{1}, 1, 16, true},          // one empty line lost
        {{11}, 1, 10, true},         // the text lost
        {{12}, 1, 17, false},        // the document not sent
        {{2, 5, 12}, 3, 15, false},
    };
    for (const auto& c : cases) {
        Pelorin q;
        tk::testing::Headless qface(q);
        q.options.printResultsEnabled = True;
        qface.printer().failCalls(c.failing);
        // One OK is scripted per expected box, since each failing call shows its own box before
        // printing goes on.
        for (int i = 0; i < c.messages; ++i)
            qface.answer(tk::MsgAnswer::Ok);
        printresults(q, sampleText);
        ASSERT_EQ(qface.msgBoxLog().size(), std::size_t(c.messages));
        for (const auto& box : qface.msgBoxLog()) {
            EXPECT_EQ(box.prompt, "Your results have not been printed.");
            EXPECT_EQ(box.icon, tk::MsgIcon::Exclamation);
            EXPECT_EQ(box.title, "Printing Error");
        }
        ASSERT_EQ(qface.printer().documents().size(), 1u);
        EXPECT_EQ(qface.printer().documents()[0].lines.size(), c.lines);
        EXPECT_EQ(qface.printer().documents()[0].sent, c.sent);
    }
}

// When every call fails, each of the twelve steps shows a box and the printer records no document
// at all.
TEST_F(ResultsActions, APrinterThatFailsEveryStepShowsTwelveMessages)
{
    face.printer().failEveryCall();
    for (int i = 0; i < 12; ++i)
        face.answer(tk::MsgAnswer::Ok);
    printresults(p, sampleText);
    EXPECT_EQ(face.msgBoxLog().size(), 12u);
    EXPECT_TRUE(face.printer().documents().empty());
}

TEST_F(ResultsActions, PrintResultsDoesNothingWhenPrintingIsOff)
{
    p.options.printResultsEnabled = False;
    printresults(p, sampleText);
    EXPECT_EQ(face.printer().calls(), 0);
}

// With Replace::No, writing to an existing file throws FileExists and keeps the old content;
// Replace::Yes overwrites it. Only f.txt remains afterwards, so no temporary file is left behind.
TEST(AtomicWrite, AnExistingFileIsKeptUnlessReplacing)
{
    Pelorin p;
    tk::testing::Headless face(p);
    const fs::path file = p.programFolder() / "f.txt";
    tk::writeFileAtomically(file, "one", tk::Replace::No);
    EXPECT_THROW(tk::writeFileAtomically(file, "two", tk::Replace::No), tk::FileExists);
    EXPECT_EQ(readFile(file), "one");
    tk::writeFileAtomically(file, "three", tk::Replace::Yes);
    EXPECT_EQ(readFile(file), "three");
    EXPECT_EQ(filesIn(p.programFolder()), std::vector<std::string>{"f.txt"});
}

TEST(AtomicWrite, ANameAtTheFileSystemsLimitIsWritten)
{
    Pelorin p;
    tk::testing::Headless face(p);
    // 251 + 4 = 255 bytes, the name limit; the write must succeed in both modes and leave no other
    // file.
    const std::string name = std::string(251, 'n') + ".txt";
    for (tk::Replace replace : {tk::Replace::No, tk::Replace::Yes})
        tk::writeFileAtomically(p.programFolder() / name, "results", replace);
    EXPECT_EQ(readFile(p.programFolder() / name), "results");
    EXPECT_EQ(filesIn(p.programFolder()), std::vector<std::string>{name});
}

// The sheet's buttons, on a sheet that a finished set opened.
class SheetButtons : public ::testing::Test {
protected:
    SheetButtons() : face(p)
    {
        testing::startUp(p);
        // 9 * 3600 + 7 * 60 + 30 = 32730 seconds, half a minute past 9:07.
        face.clock().setSecondsOfDay(9 * 3600 + 7 * 60 + 30);  // the set ends at 9:07
    }

    Pelorin p;
    tk::testing::Headless face;
};

TEST_F(SheetButtons, SaveNamesTheFileAfterTheMomentTheTextWasBuilt)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    // The clock moves on, but the proposed name comes from the moment the sheet's text was built,
    // so it still says 9.07.
    face.clock().advance(3600);  // saved an hour later: the name still says 9.07
    face.fileDialog().choose(p.programFolder() / "chosen.txt");
    ASSERT_TRUE(face.click(sheet.cmdSaveResults));
    ASSERT_EQ(face.fileDialog().requests().size(), 1u);
    // The proposed path lies in the program folder, the results folder the start-up leaves.
    EXPECT_EQ(face.fileDialog().requests()[0].fileName, (p.programFolder() / "Smith Anna 13-12-2026 9.07.txt").string());
    EXPECT_EQ(readFile(p.programFolder() / "chosen.txt"), sheet.resultsText + "\r\n");
    EXPECT_NE(sheet.resultsText.find("at 9.07"), std::string::npos);
}

TEST_F(SheetButtons, AutoSaveWritesBeforeTheSheetIsShownAndKeepsEarlierSets)
{
    // Automatic saving writes the first set's file before its sheet appears. Exiting and finishing
    // a second set in the same minute gives a " (2)" file, and the Save button stays disabled.
    p.options.autoSave = True;
    p.options.manualSave = False;
    frmList& first = testing::finishFiveRightFirstTime(p);
    const std::string firstText = first.resultsText;
    ASSERT_TRUE(face.click(first.cmdExit));
    frmList& second = testing::finishFiveRightFirstTime(p);
    EXPECT_TRUE(second.Visible());
    EXPECT_FALSE(second.cmdSaveResults.Enabled);
    EXPECT_EQ(readFile(p.programFolder() / "Smith Anna 13-12-2026 9.07.txt"), firstText + "\r\n");
    EXPECT_EQ(readFile(p.programFolder() / "Smith Anna 13-12-2026 9.07 (2).txt"), second.resultsText + "\r\n");
    EXPECT_TRUE(face.msgBoxLog().empty());
}

TEST_F(SheetButtons, PrintAndCertificatePrintTheSheetsSet)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    ASSERT_TRUE(face.click(sheet.cmdPrintResults));
    ASSERT_TRUE(face.click(sheet.cmdCertificate));
    const auto& docs = face.printer().documents();
    ASSERT_EQ(docs.size(), 2u);
    std::vector<std::string> expected(10, "");
    // Splits resultsText at each "\r\n" the way the printer lines come out. The last piece, with
    // no line end after it, is taken whole, because substr with npos runs to the end.
    for (std::size_t start = 0;;) {
        const std::size_t end = sheet.resultsText.find("\r\n", start);
        expected.push_back(sheet.resultsText.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    EXPECT_EQ(docs[0].lines, expected);
    EXPECT_EQ(docs[0].lines[10], "     Anna Smith");
    ASSERT_EQ(docs[1].windows.size(), 1u);
    // The certificate prints the frmCert window, whose Label2 shows the objective caption
    // "Subtract" with a full stop.
    EXPECT_EQ(docs[1].windows[0].window, "frmCert");
    EXPECT_EQ(docs[1].windows[0].label("Label2")->caption, "Subtract.");
    EXPECT_TRUE(sheet.Visible()) << "the sheet stays usable";
}

TEST_F(SheetButtons, ExitEnablesTheMenuPageAndCarriesThePlacement)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    // Move takes left, top, width and height.
    sheet.Move(1000, 500, 7000, 5000);
    EXPECT_FALSE(p.instance<frmY2menu>().Enabled());
    // Exit unloads the sheet, enables the year 2 menu page and stores the sheet's placement. The
    // next sheet opens with that placement, so its width is 7000 and its top 500.
    ASSERT_TRUE(face.click(sheet.cmdExit));
    EXPECT_FALSE(sheet.loaded());
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());
    EXPECT_EQ(p.placement.width, 7000);
    EXPECT_EQ(p.placement.left, 1000);
    frmList& next = testing::finishFiveRightFirstTime(p);
    EXPECT_EQ(next.Width(), 7000);
    EXPECT_EQ(next.Top(), 500);
}

}  // namespace
}  // namespace pelorin
