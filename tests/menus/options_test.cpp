/*
 * Tests the teacher options dialog, frmOptions, opened from the main menu's smdOptions, and the
 * folder chooser, frmLocation, opened from its Saving tab. Both are modal, so the click that opens
 * them returns only after they close. Each test therefore first queues its steps on the Headless
 * driver with then(), queueClick, queueKey or queueSelectTab; openOptions() then makes the click
 * that runs them, and the last queued step closes the dialog. Results are compared as whole
 * TeacherOptions values, printed readably by PrintTo. The Chooser tests swap in a fake file
 * system, while the final test picks a real folder under the program folder and auto-saves into
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "menus/frmLocation.h"
#include "menus/frmMenu.h"
#include "menus/frmOptions.h"
#include "practice/results_actions.h"
#include "toolkit/testing/fake_folders.h"
#include "toolkit/testing/headless.h"

namespace pelorin {

// GoogleTest finds PrintTo through argument-dependent lookup, so it sits in pelorin beside
// TeacherOptions rather than in the anonymous namespace. The fields print in the same order the
// brace initialisers below use.
void PrintTo(const TeacherOptions& o, std::ostream* out)
{
    *out << "{" << o.questionsPerSet << " questions, " << o.targetSecondsPerQuestion << " s each, "
         << o.targetSecondsPerSet << " s a set, print " << o.printResultsEnabled << "/" << o.printCertificateEnabled
         << ", black and white " << o.blackAndWhiteCertificate << ", save " << o.manualSave << "/" << o.autoSave
         << "/" << o.saveDisabled << ", \"" << o.resultsFolder << "\"}";
}

namespace {

namespace fs = std::filesystem;

// Members are built in order: the program, the driver bound to it, the menu opened through the
// title wait, and then references to the two dialogs. Those references are taken before the
// dialogs open, so queued steps can name their controls.
class Options : public ::testing::Test {
protected:
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = p.win<frmMenu>();
    frmOptions& dlg = p.instance<frmOptions>();
    frmLocation& chooser = p.instance<frmLocation>();

    // Queues a step that runs inside the open dialogs.
    void then(std::function<void()> step)
    {
        // The step is captured by value because the queue outlives this call. Returning true makes
        // the wrapper itself always pass, and the step's own EXPECTs report any failure.
        h.queue("a step of the test", [step] {
            step();
            return true;
        });
    }
    // Opens the options dialog from the main menu; the queued steps run in it and must close it.
    void openOptions()
    {
        // On failure, ASSERT leaves only this helper, not the calling test. The two checks after
        // it show that the queue ran dry and the dialog unloaded.
        ASSERT_TRUE(h.click(menu.smdOptions));
        EXPECT_EQ(h.pendingActions(), 0u);
        EXPECT_FALSE(dlg.loaded());
    }
    void queueOpenChooser()
    {
        // Tab 2 is Saving, where Command1 opens the chooser.
        h.queueSelectTab(dlg.SSTab1, 2);
        h.queueClick(dlg.Command1);
    }
    tk::testing::FakeFileSystem& fakeFolders()
    {
        // The program takes ownership. The returned reference stays valid because moving the
        // unique_ptr does not move the object it holds, for as long as p keeps it.
        auto fake = std::make_unique<tk::testing::FakeFileSystem>();
        tk::testing::FakeFileSystem& ref = *fake;
        p.setFileSystem(std::move(fake));
        return ref;
    }
    int drive(const std::string& name)
    {
        const auto& items = chooser.Drive1.items;
        const auto it = std::find(items.begin(), items.end(), name);
        EXPECT_NE(it, items.end()) << name;
        return int(it - items.begin());
    }
    int entry(const std::string& path)
    {
        for (int i = 0; i < int(chooser.Dir1.items.size()); ++i)
            if (chooser.Dir1.entryPath(i) == path)
                return i;
        ADD_FAILURE() << "no entry " << path;
        return -1;
    }
    std::size_t boxes(const std::string& prompt)
    {
        // Counts the logged boxes with the given prompt; each comparison adds 1 or 0.
        std::size_t n = 0;
        for (const tk::MsgBoxRequest& r : h.msgBoxLog())
            n += r.prompt == prompt;
        return n;
    }
};

TEST_F(Options, TheMenuButtonOpensTheDialogModallyAndTheMenuWaits)
{
    // ranInside proves the queued step ran inside the click, before openOptions returned.
    bool ranInside = false;
    then([&] {
        ranInside = true;
        EXPECT_TRUE(dlg.Visible());
        EXPECT_EQ(p.topModal(), &dlg);
        EXPECT_FALSE(p.takesInput(menu));
        EXPECT_FALSE(h.click(menu.cmdUser));
        EXPECT_FALSE(h.close(dlg));  // no close box
        EXPECT_TRUE(dlg.loaded());
        EXPECT_EQ(dlg.Caption, "Options");
        EXPECT_FALSE(dlg.ControlBox);
        EXPECT_FALSE(dlg.ShowInTaskbar);
        EXPECT_EQ(dlg.SSTab1.items, (std::vector<std::string>{"Difficulty", "Printing", "Saving"}));
        EXPECT_EQ(dlg.SSTab1.CurrentTab, 0);
        // The buttons stand inside the dialog.
        EXPECT_LE(dlg.cmdOK.Top + dlg.cmdOK.Height, dlg.ScaleHeight());
        EXPECT_LE(dlg.SSTab1.Left + dlg.SSTab1.Width, dlg.ScaleWidth());
    });
    h.queueClick(dlg.cmdCancel);
    // The click returns only once the dialog has been closed.
    openOptions();
    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(p.takesInput(menu));
}

TEST_F(Options, LoadShowsTheOptionsInForce)
{
    // Each case gives a way to change the options before opening, and what the dialog should then
    // show. printResults and printCertificate are checkbox values: 1 when the option is True, 0
    // when it is False.
    struct Case {
        const char* what;
        std::function<void(TeacherOptions&)> set;
        const char* questions;
        const char* time;
        int printResults, printCertificate;
        bool bw, colour, manual, automatic, disabled;
    };
    const Case cases[] = {
        {"start values", [](TeacherOptions&) {}, "5 questions", "5 seconds", 1, 1, true, false, true, false, false},
        {"one second, no printing, auto-save",
         [](TeacherOptions& o) {
             o.questionsPerSet = 25;
             o.targetSecondsPerQuestion = 1;
             o.printResultsEnabled = False;
             o.printCertificateEnabled = False;
             o.manualSave = False;
             o.autoSave = True;
         },
         "25 questions", "1 second", 0, 0, true, false, false, true, false},
        {"colour certificate, saving disabled",
         [](TeacherOptions& o) {
             o.questionsPerSet = 10;
             o.targetSecondsPerQuestion = 20;
             o.blackAndWhiteCertificate = False;
             o.manualSave = False;
             o.saveDisabled = True;
         },
         "10 questions", "20 seconds", 1, 1, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Form_Load restores the start values, so each case changes only what its set function
        // touches.
        p.win<frmMenu>().Form_Load();  // start values again
        c.set(p.options);
        // c is captured by reference, and the step runs inside openOptions in this same iteration,
        // while c still exists.
        then([&] {
            EXPECT_EQ(dlg.ComboQuestions.Text, c.questions);
            EXPECT_EQ(dlg.ComboTime.Text, c.time);
            EXPECT_EQ(dlg.chkEnablePR.Value, c.printResults);
            EXPECT_EQ(dlg.chkEnablePC.Value, c.printCertificate);
            for (tk::Control* style : {static_cast<tk::Control*>(&dlg.optBW), static_cast<tk::Control*>(&dlg.optCOL),
                                       static_cast<tk::Control*>(&dlg.Label3), static_cast<tk::Control*>(&dlg.Label4)})
                EXPECT_EQ(style->Enabled, c.printCertificate == 1) << style->name();
            EXPECT_EQ(dlg.optBW.Value != 0, c.bw);
            EXPECT_EQ(dlg.optCOL.Value != 0, c.colour);
            EXPECT_EQ(dlg.optManual.Value != 0, c.manual);
            EXPECT_EQ(dlg.optAuto.Value != 0, c.automatic);
            EXPECT_EQ(dlg.optDisable.Value != 0, c.disabled);
        });
        // Escape closes the dialog without writing, and the next case starts again from Form_Load.
        h.queueKey(dlg, tk::Key::Escape);
        openOptions();
    }
}

TEST_F(Options, OkWritesEveryOptionAndTheTargetForTheSet)
{
    struct Case {
        const char* what;
        std::function<void()> choose;
        TeacherOptions expected;
    };
    // The folder is whatever start-up chose, and no case changes it.
    const std::string folder = p.options.resultsFolder;
    const Case cases[] = {
        {"nothing changed", [] {}, {5, 5, 25, True, True, True, True, False, False, folder}},
        {"20 seconds, 25 questions, colour, auto-save, no print results",
         [&] {
             // Index 4 of ComboQuestions gives 25 questions and index 19 of ComboTime gives 20
             // seconds, so the set target is 25 × 20 = 500.
             h.select(dlg.ComboQuestions, 4);
             h.select(dlg.ComboTime, 19);
             h.selectTab(dlg.SSTab1, 1);
             h.click(dlg.chkEnablePR);
             h.click(dlg.optCOL);
             h.selectTab(dlg.SSTab1, 2);
             h.click(dlg.optAuto);
         },
         {25, 20, 500, False, True, False, False, True, False, folder}},
        {"certificate off keeps its style; saving disabled; one second",
         [&] {
             // Index 0 is 1 second, so with 5 questions the target is 5 × 1 = 5. Unticking the
             // certificate leaves blackAndWhiteCertificate at True.
             h.select(dlg.ComboTime, 0);
             h.selectTab(dlg.SSTab1, 1);
             h.click(dlg.chkEnablePC);
             h.selectTab(dlg.SSTab1, 2);
             h.click(dlg.optDisable);
         },
         {5, 1, 5, True, False, True, False, False, True, folder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.win<frmMenu>().Form_Load();
        then(c.choose);
        h.queueKey(dlg, tk::Key::Enter);  // OK is the default button
        openOptions();
        // The options are compared as a whole value, so any field that OK leaves unwritten or
        // writes wrongly fails here.
        EXPECT_EQ(p.options, c.expected);
    }
}

TEST_F(Options, CancelKeepsTheOptionsButTheCertificateStyleIsWrittenAtOnce)
{
    // before holds the start values, which Form_Load restores each round.
    const TeacherOptions before = p.options;
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
        p.win<frmMenu>().Form_Load();
        then([&] {
            h.select(dlg.ComboQuestions, 2);
            h.select(dlg.ComboTime, 9);
            h.selectTab(dlg.SSTab1, 1);
            h.click(dlg.chkEnablePR);
            EXPECT_TRUE(h.click(dlg.optCOL));
            EXPECT_EQ(p.options.blackAndWhiteCertificate, False);  // at once
            h.selectTab(dlg.SSTab1, 2);
            h.click(dlg.optDisable);
        });
        if (byEscape)
            h.queueKey(dlg, tk::Key::Escape);
        else
            h.queueClick(dlg.cmdCancel);
        openOptions();
        // Only the colour choice survives Cancel or Escape, because optCOL writes
        // blackAndWhiteCertificate as soon as it is clicked.
        TeacherOptions kept = before;
        kept.blackAndWhiteCertificate = False;
        EXPECT_EQ(p.options, kept);
    }
}

TEST_F(Options, TheCertificateBoxEnablesTheStyleChoice)
{
    then([&] {
        h.selectTab(dlg.SSTab1, 1);
        // Unticking the box disables the four style controls, so a click on optCOL is refused and
        // the style stays black and white. Ticking the box again lets optCOL take the click.
        EXPECT_TRUE(h.click(dlg.chkEnablePC));
        EXPECT_EQ(dlg.chkEnablePC.Value, 0);
        for (tk::Control* style : {static_cast<tk::Control*>(&dlg.optBW), static_cast<tk::Control*>(&dlg.optCOL),
                                   static_cast<tk::Control*>(&dlg.Label3), static_cast<tk::Control*>(&dlg.Label4)})
            EXPECT_FALSE(style->usable()) << style->name();
        EXPECT_FALSE(h.click(dlg.optCOL));
        EXPECT_EQ(p.options.blackAndWhiteCertificate, True);
        EXPECT_TRUE(h.click(dlg.chkEnablePC));
        for (tk::Control* style : {static_cast<tk::Control*>(&dlg.optBW), static_cast<tk::Control*>(&dlg.optCOL),
                                   static_cast<tk::Control*>(&dlg.Label3), static_cast<tk::Control*>(&dlg.Label4)})
            EXPECT_TRUE(style->usable()) << style->name();
        EXPECT_TRUE(h.click(dlg.optCOL));
        EXPECT_EQ(dlg.optBW.Value, 0);  // one of the two at a time
    });
    h.queueClick(dlg.cmdCancel);
    openOptions();
}

TEST_F(Options, TickingTheCertificateBoxAgainKeepsTheStyle)
{
    // For each style, two OK rounds untick and then re-tick certificate printing; the style must
    // come out as it went in, whichever it was.
    for (std::int16_t style : {True, False}) {
        p.options.blackAndWhiteCertificate = style;
        // Off, OK; then on again, OK.
        for (int round = 0; round < 2; ++round) {
            then([&] {
                h.selectTab(dlg.SSTab1, 1);
                h.click(dlg.chkEnablePC);
            });
            h.queueClick(dlg.cmdOK);
            openOptions();
        }
        EXPECT_EQ(p.options.printCertificateEnabled, True);
        EXPECT_EQ(p.options.blackAndWhiteCertificate, style);
    }
}

TEST_F(Options, OnlyTheCurrentTabsControlsAreShownAndTakeInput)
{
    then([&] {
        // The controls are listed per tab, with the index matching SSTab1's tab order: Difficulty,
        // Printing, Saving.
        const std::vector<std::vector<tk::Control*>> tabs = {
            {&dlg.lblHowManyQuestions, &dlg.ComboQuestions, &dlg.Label1, &dlg.ComboTime},
            {&dlg.Label2, &dlg.chkEnablePR, &dlg.Frame1, &dlg.chkEnablePC, &dlg.optBW, &dlg.Label4},
            {&dlg.Frame2, &dlg.optManual, &dlg.Label7, &dlg.Command1},
        };
        // The tabs are visited as 0, 2, 1, so a tab is left both forwards and backwards, and one
        // is skipped over.
        for (int shown : {0, 2, 1}) {
            ASSERT_TRUE(h.selectTab(dlg.SSTab1, shown));
            for (int t = 0; t < 3; ++t)
                for (tk::Control* c : tabs[std::size_t(t)])
                    EXPECT_EQ(c->shownOnScreen(), t == shown) << "tab " << shown << ": " << c->name();
        }
        // A control of another tab takes no click, and the focus is on the shown tab.
        EXPECT_FALSE(h.click(dlg.optAuto));
        EXPECT_FALSE(h.click(dlg.Command1));
        // optManual keeps its value because the click on optAuto was refused.
        EXPECT_EQ(dlg.optManual.Value, -1);
        EXPECT_TRUE(dlg.focused() == &dlg.SSTab1 || dlg.focused()->shownOnScreen());
    });
    h.queueClick(dlg.cmdCancel);
    openOptions();
    // Every opening starts on the first tab.
    then([&] { EXPECT_EQ(dlg.SSTab1.CurrentTab, 0); });
    h.queueClick(dlg.cmdCancel);
    openOptions();
}

// --- the folder chooser ---

class Chooser : public Options {
protected:
    // The fake holds the root / and the drive /media/stick, the listed folders, and /home/ann as
    // the working folder. As a member initialiser it runs after Options' members, so p already
    // exists.
    tk::testing::FakeFileSystem& folders = fakeFolders()
                                               .drive("/media/stick")
                                               .folder("/home/ann/results/year3")
                                               .folder("/home/ann/work")
                                               .folder("/media/stick/class")
                                               .workingFolder("/home/ann");
    // SetUp runs after construction, so this overrides the results folder that the start values
    // set when the menu opened.
    void SetUp() override { p.options.resultsFolder = "/home/ann/results"; }

    // Opens the chooser from the options dialog, runs `steps` in it, then presses its button and
    // the options dialog's.
    void inChooser(std::function<void()> steps, tk::CommandButton& chooserButton, tk::CommandButton& optionsButton)
    {
        queueOpenChooser();
        then(std::move(steps));
        h.queueClick(chooserButton);
        h.queueClick(optionsButton);
        openOptions();
        // After both buttons the chooser is unloaded, whichever of its buttons closed it.
        EXPECT_FALSE(chooser.loaded());
    }
};

TEST_F(Chooser, OpensOnTheResultsFolder)
{
    inChooser(
        [&] {
            EXPECT_EQ(p.topModal(), &chooser);
            EXPECT_EQ(chooser.Caption, "Choose Folder");
            EXPECT_FALSE(chooser.ControlBox);
            EXPECT_EQ(chooser.Drive1.items, (std::vector<std::string>{"/", "/media/stick"}));
            EXPECT_EQ(chooser.Drive1.Drive(), "/");
            EXPECT_EQ(chooser.Dir1.Path(), "/home/ann/results");
            // The entries are the open folder's ancestors, then the folder itself at index 3, then
            // its children one level deeper, so year3 sits at depth 4.
            EXPECT_EQ(chooser.Dir1.items, (std::vector<std::string>{"/", "home", "ann", "results", "year3"}));
            EXPECT_EQ(chooser.Dir1.ListIndex, 3);
            EXPECT_EQ(chooser.Dir1.entryDepth(4), 4);
            EXPECT_EQ(chooser.txtSavepath.Text, "/home/ann/results");
            EXPECT_FALSE(h.type(chooser.txtSavepath, "/etc"));  // read-only
            EXPECT_LE(chooser.txtSavepath.Top + chooser.txtSavepath.Height, chooser.ScaleHeight());
        },
        chooser.cmdCancel, dlg.cmdCancel);
    EXPECT_EQ(p.options.resultsFolder, "/home/ann/results");
    EXPECT_EQ(h.msgBoxLog().size(), 0u);
}

TEST_F(Chooser, ASingleClickOpensAFolder)
{
    struct Step {
        const char* click;
        const char* opened;
        std::vector<std::string> entries;
    };
    // Each click opens the folder clicked. The list then holds its ancestors and its own
    // subfolders, so opening /home/ann shows results and work side by side.
    const Step steps[] = {
        {"/home/ann/results/year3", "/home/ann/results/year3", {"/", "home", "ann", "results", "year3"}},
        {"/home/ann", "/home/ann", {"/", "home", "ann", "results", "work"}},
        {"/home/ann/work", "/home/ann/work", {"/", "home", "ann", "work"}},
        {"/", "/", {"/", "home", "media"}},
        {"/", "/", {"/", "home", "media"}},  // the open folder itself: nothing moves
    };
    inChooser(
        [&] {
            for (const Step& s : steps) {
                SCOPED_TRACE(s.click);
                ASSERT_TRUE(h.select(chooser.Dir1, entry(s.click)));
                EXPECT_EQ(chooser.Dir1.Path(), s.opened);
                EXPECT_EQ(chooser.txtSavepath.Text, s.opened);
                EXPECT_EQ(chooser.Dir1.items, s.entries);
                EXPECT_EQ(chooser.Dir1.entryPath(chooser.Dir1.ListIndex), s.opened);
            }
        },
        chooser.cmdOK, dlg.cmdOK);
    // The last step opened /, and both OKs keep it.
    EXPECT_EQ(p.options.resultsFolder, "/");
}

TEST_F(Chooser, ADriveThatCannotBeReadIsReportedOnceAndTheListGoesBack)
{
    folders.unreadable("/media/stick");
    h.answer(tk::MsgAnswer::Ok);
    inChooser(
        [&] {
            ASSERT_TRUE(h.select(chooser.Drive1, drive("/media/stick")));
            // The failed drive is not kept. Drive1 returns to /, and the folder list opens on the
            // working folder /home/ann, not on the results folder.
            EXPECT_EQ(chooser.Drive1.Drive(), "/");
            // Back on the drive of the folder shown, which opens on the working folder.
            EXPECT_EQ(chooser.Dir1.Path(), "/home/ann");
            EXPECT_EQ(chooser.txtSavepath.Text, "/home/ann");
        },
        chooser.cmdCancel, dlg.cmdCancel);
    ASSERT_EQ(h.msgBoxLog().size(), 1u);
    const tk::MsgBoxRequest& box = h.msgBoxLog().front();
    EXPECT_EQ(box.prompt, "The selected drive is not available.");
    EXPECT_EQ(box.icon, tk::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, tk::MsgButtons::OkOnly);
    EXPECT_EQ(box.title, "Choose Location");
    // Both Cancels leave the results folder as it was.
    EXPECT_EQ(p.options.resultsFolder, "/home/ann/results");
}

TEST_F(Chooser, AReadableDriveOpensOnItsRoot)
{
    inChooser(
        [&] {
            ASSERT_TRUE(h.select(chooser.Drive1, drive("/media/stick")));
            EXPECT_EQ(chooser.Dir1.Path(), "/media/stick");
            ASSERT_TRUE(h.select(chooser.Dir1, entry("/media/stick/class")));
        },
        chooser.cmdOK, dlg.cmdCancel);
    EXPECT_EQ(p.options.resultsFolder, "/media/stick/class");  // the options' Cancel keeps it
    EXPECT_EQ(h.msgBoxLog().size(), 0u);
}

TEST_F(Chooser, WhenTheFallbackDriveIsGoneTooTheChooserStopsAfterOneTry)
{
    // A second drive, /media/card, is present but unreadable, and the results folder starts on the
    // stick.
    folders.drive("/media/card").unreadable("/media/card");
    p.options.resultsFolder = "/media/stick/class";
    h.answer(tk::MsgAnswer::Ok);
    inChooser(
        [&] {
            EXPECT_EQ(chooser.Drive1.Drive(), "/media/stick");
            folders.unreadable("/media/stick");  // pulled out while the chooser is open
            const int before = folders.listings;
            ASSERT_TRUE(h.select(chooser.Drive1, drive("/media/card")));
            // listings counts directory reads. Fewer than five new reads shows the chooser gave up
            // after the card and one try at the stick, without looping.
            EXPECT_LT(folders.listings - before, 5);
            EXPECT_EQ(chooser.Drive1.Drive(), "/media/stick");
            // The chooser is left where it was before the failed pick, with one box reported.
            EXPECT_EQ(chooser.Dir1.Path(), "/media/stick/class");
        },
        chooser.cmdCancel, dlg.cmdCancel);
    EXPECT_EQ(boxes("The selected drive is not available."), 1u);
}

TEST_F(Chooser, AResultsFolderThatIsGoneGivesWayToTheProgramFolder)
{
    const std::string programFolder = p.programFolder().string();
    // The test runs once with the program folder present and once with it unreadable. The
    // replacement happens either way, and Dir1's path is checked only when the folder can be read.
    for (bool programFolderThere : {true, false}) {
        SCOPED_TRACE(programFolderThere ? "program folder there" : "program folder gone too");
        if (programFolderThere)
            folders.folder(programFolder);
        else
            folders.unreadable(programFolder);
        p.options.resultsFolder = "/media/gone/results";
        inChooser(
            [&] {
                EXPECT_EQ(p.options.resultsFolder, programFolder);  // at once
                EXPECT_EQ(chooser.txtSavepath.Text, programFolder);
                if (programFolderThere) {
                    EXPECT_EQ(chooser.Dir1.Path(), programFolder);
                }
            },
            chooser.cmdCancel, dlg.cmdCancel);
        EXPECT_EQ(p.options.resultsFolder, programFolder);  // the chooser's Cancel keeps it too
        EXPECT_EQ(h.msgBoxLog().size(), 0u);
    }
}

// On the machine's own folders: the folder chosen is where the next auto-save writes.
TEST_F(Options, AFolderChosenIsWhereResultsAreAutoSaved)
{
    const fs::path base = p.programFolder();
    // These are real folders under the program folder; "other" is there to show that the save went
    // to the chosen folder and nowhere else.
    fs::create_directories(base / "class 4");
    fs::create_directories(base / "other");
    queueOpenChooser();
    then([&] {
        EXPECT_EQ(chooser.Dir1.Path(), base.string());
        // The chooser opens on the program folder, which start-up chose as the results folder, and
        // selecting "class 4" opens it.
        ASSERT_TRUE(h.select(chooser.Dir1, entry((base / "class 4").string())));
    });
    // The chooser's OK is queued before the options steps, so the auto-save option is set in the
    // dialog after the chooser has closed.
    h.queueClick(chooser.cmdOK);
    then([&] {
        h.selectTab(dlg.SSTab1, 2);
        h.click(dlg.optAuto);
    });
    h.queueClick(dlg.cmdOK);
    openOptions();
    EXPECT_EQ(p.options.resultsFolder, (base / "class 4").string());
    EXPECT_EQ(p.options.autoSave, True);

    p.pupil.firstName = "Ann";
    p.pupil.surname = "Lee";
    // The pupil's names and a fixed timestamp feed the auto-save; the test checks only that a
    // single .txt file lands in "class 4".
    autosaveresults(p, "Ann's results", tk::DateTime{2026, 12, 13, 9, 7, 12});
    std::vector<fs::path> saved;
    for (const auto& e : fs::directory_iterator(base / "class 4"))
        saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().extension(), ".txt");
    EXPECT_TRUE(fs::is_empty(base / "other"));
    EXPECT_EQ(h.msgBoxLog().size(), 0u);
}

}  // namespace
}  // namespace pelorin
