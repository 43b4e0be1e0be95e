// rondelo's start-up and main window on the headless face.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "counter/frmCountTitle.h"
#include "counter/frmList.h"
#include "counter/frmMain.h"
#include "counter/frmSettings.h"
#include "tests/counter/rondelo_test.h"

namespace rondelo {
namespace {

using StartUp = testing::RondeloTest;
using testing::Shown;

TEST_F(StartUp, TheTitleStaysForJustOverFourSecondsThenTheMainWindowShows)
{
    const std::int64_t before = h.clock().milliseconds();
    frmMain& main = p.win<frmMain>();
    // The title's wait advances one millisecond tick per check (pollStep 0.001), so it ends on the
    // first tick past 4000, at 4001; changing pollStep in Classroom changes this figure.
    EXPECT_EQ(h.clock().milliseconds() - before, 4001);  // the first tick past four seconds

    const auto& paints = h.paints();
    ASSERT_GE(paints.size(), 2u);
    // The first paint is the title and the last is the main window, which leaves the title
    // unloaded once the main window shows.
    EXPECT_EQ(paints.front().window, "frmCountTitle");
    EXPECT_EQ(paints.front().shown.at("Label1"), "Rondelo");
    EXPECT_EQ(paints.front().shown.at("Label6"), "version 4.0d");
    EXPECT_EQ(paints.back().window, "frmMain");
    EXPECT_FALSE(p.isLoaded<frmCountTitle>());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Caption, "Rondelo");
    EXPECT_EQ(main.lblCounter1.Caption, "0");
    EXPECT_EQ(main.lblCounter2.Caption, "");
    EXPECT_TRUE(main.cmdMaskC1.Visible);
    EXPECT_FALSE(main.cmdMaskBoth.Visible);
    EXPECT_TRUE(main.cmdStart.isDefault());
    EXPECT_EQ(main.Picture1.align, tk::Align::Top);
}

TEST_F(StartUp, TheCountersTakeTheirStartSizeOneRightUnderTheOther)
{
    frmMain& m = start();
    // Both counters share a font size and a height of 2280; their tops, 800 and 3080, differ by
    // exactly that height, so counter 2 begins where counter 1 ends.
    for (tk::Label* counter : {&m.lblCounter1, &m.lblCounter2}) {
        EXPECT_EQ(counter->font.size, 104);
        EXPECT_EQ(counter->Height, 2280);
    }
    EXPECT_EQ(m.lblCounter1.Top, 800);
    EXPECT_EQ(m.lblCounter2.Top, 3080);
}

TEST_F(StartUp, TheFirstRunCountsFrom0InStepsOf1ASecondApartAndItsListIsProposedAsCount1)
{
    frmMain& m = start();
    // The file dialog is scripted to cancel, so the list save ends quietly once its name has been
    // proposed.
    h.fileDialog().cancel();
    // The dialog steps are used up in order at each modal wait: List in the pause dialog, then
    // Save and close inside the list window, then Stop back in the pause dialog.
    pauseAfter(2.5);
    choose(paused().cmdList);  // the one-counter dialog
    inDialog([&] {
        frmList& list = p.instance<frmList>();
        EXPECT_TRUE(h.click(list.cmdList1Save));
        EXPECT_TRUE(h.close(list));
    });
    choose(paused().cmdStopit);
    const std::int64_t t0 = now();
    const std::size_t firstPaint = paintsSoFar();
    ASSERT_TRUE(h.click(m.cmdStart));

    const std::vector<Shown> counted = shownFrom(firstPaint);
    ASSERT_GE(counted.size(), 3u);
    // Each one-second wait ends on the first tick past 1000 ms, so successive paints fall 1001 ms
    // apart: t0, t0 + 1001, t0 + 2002; the pause at 2.5 s lands after the third.
    EXPECT_EQ(std::vector<Shown>(counted.begin(), counted.begin() + 3),
              (std::vector<Shown>{{t0, "0", ""}, {t0 + 1001, "1", ""}, {t0 + 2002, "2", ""}}));
    // The paint showing "0" is the starting value, so three paints make two counts.
    EXPECT_EQ(p.session.countsMade, 2);
    ASSERT_EQ(h.fileDialog().requests().size(), 1u);
    // A single Save request was made and it proposed count1.txt, the first number.
    EXPECT_EQ(h.fileDialog().requests().front().fileName, "count1.txt");
}

TEST_F(StartUp, TheToolbarStartsAtTheTopAndTheKeypadOnTheRightOfTheSettingsAsTheyStart)
{
    frmMain& m = start();
    EXPECT_EQ(m.Picture1.align, tk::Align::Top);
    // Queued before the Settings click, because that click returns only once the modal dialog has
    // closed.
    inDialog([&] {
        frmSettings& d = p.instance<frmSettings>();
        EXPECT_EQ(d.Picture1.align, tk::Align::Right);
        std::string boxes = d.txtF.Text;
        for (const tk::TextBox* b : {&d.txtS, &d.txtI, &d.txtSpeed, &d.txtF2, &d.txtS2, &d.txtI2})
            boxes += "|" + b->Text;
        EXPECT_EQ(boxes, "0|1|0|1|0|0|0");
        EXPECT_EQ(d.chkC2on.Value, 0);
        EXPECT_TRUE(h.click(d.cmdCancel));
    });
    ASSERT_TRUE(h.click(m.cmdSettings));
    // Move Toolbar goes on from the top edge: to the right first.
    ASSERT_TRUE(h.click(m.cmdToolbar));
    EXPECT_EQ(m.Picture1.align, tk::Align::Right);
}

TEST_F(StartUp, TheMainWindowIsLaidOutAsDesigned)
{
    frmMain& m = start();
    EXPECT_EQ(m.ScaleWidth(), 11310);
    EXPECT_EQ(m.ScaleHeight(), 7935);
    for (tk::Label* counter : {&m.lblCounter1, &m.lblCounter2}) {
        EXPECT_EQ(counter->font.name, "Arial");
        EXPECT_TRUE(counter->font.bold);
        EXPECT_EQ(counter->Left, 120);
        EXPECT_EQ(counter->alignment, tk::Alignment::Center);
    }
    EXPECT_EQ(m.Left(), (p.screenWidth() - m.Width()) / 2);
    EXPECT_EQ(m.Top(), (p.screenHeight() - m.Height()) / 2);
    EXPECT_EQ(m.borderStyle, tk::BorderStyle::Sizable);
    EXPECT_TRUE(m.MinButton && m.MaxButton);
    EXPECT_EQ(m.Picture1.Height, 655);
    EXPECT_EQ(m.Picture1.Width, 11310);
    // Every toolbar slot holds a 600 by 600 picture button with no caption, a tooltip, and a
    // picture under pictures/rondelo/.
    for (const frmMain::ToolbarSlot& s : m.toolbarSlots()) {
        EXPECT_EQ(s.button->Width, 600);
        EXPECT_EQ(s.button->Height, 600);
        EXPECT_TRUE(s.button->Caption.empty());
        EXPECT_FALSE(s.button->ToolTipText.empty());
        // rfind with position 0 returns 0 only when the path begins with the prefix.
        EXPECT_EQ(s.button->Picture.rfind("pictures/rondelo/", 0), 0u) << s.button->name();
    }
    EXPECT_EQ(m.cmdStop.ToolTipText, "Pause");
    EXPECT_EQ(m.cmdFontCol.ToolTipText, "Change Font Colour");
    // The counters are as wide as the window from the first show.
    EXPECT_EQ(m.lblCounter1.Width, 11310);
    EXPECT_EQ(m.lblCounter2.Width, 11310);
    // The title window was centred, purple, without a caption bar.
    frmCountTitle& title = p.instance<frmCountTitle>();
    // The title was unloaded by start-up, so it is loaded again to be measured and then unloaded.
    title.ensureLoaded();
    EXPECT_EQ(title.ScaleWidth(), 6885);
    EXPECT_EQ(title.ScaleHeight(), 4500);
    EXPECT_EQ(title.BackColor, 0x00800080u);
    // Equal frame sizes on both axes show that no caption bar adds to the height.
    EXPECT_EQ(title.frameHeight(), title.frameWidth());
    title.Unload();
}

TEST_F(StartUp, ResizingKeepsTheCountersAsWideAsTheWindow)
{
    frmMain& m = start();
    // 15 lies far below the designed width: the labels follow any width while their height and
    // font stay at the start size.
    for (float width : {3000.0f, 11310.0f, 20000.0f, 15.0f}) {
        ASSERT_TRUE(h.resize(m, width, 5000));
        EXPECT_EQ(m.lblCounter1.Width, width);
        EXPECT_EQ(m.lblCounter2.Width, width);
        EXPECT_EQ(m.lblCounter1.Height, 2280);
        EXPECT_EQ(m.lblCounter2.font.size, 104);
    }
    ASSERT_TRUE(h.click(m.cmdToolbar));
    ASSERT_TRUE(p.userWindowState(m, tk::WindowState::Maximized));
    EXPECT_EQ(m.lblCounter1.Width, m.ScaleWidth());
    // Move Toolbar has put the toolbar on the right, where the 655 that was its height at the top
    // becomes its width, so on a maximized window its left edge is ScaleWidth minus 655.
    EXPECT_EQ(m.Picture1.Left, m.ScaleWidth() - 655);
}

struct QuitCase {
    const char* name;
    bool closeBox;
    tk::MsgAnswer answer;
};

TEST_F(StartUp, ExitAndTheCloseBoxAskBeforeEnding)
{
    const QuitCase cases[] = {
        {"Exit answered No", false, tk::MsgAnswer::No},
        {"Exit answered Yes", false, tk::MsgAnswer::Yes},
        {"close box answered No", true, tk::MsgAnswer::No},
        {"close box answered Yes", true, tk::MsgAnswer::Yes},
    };
    // Faster is clicked first so the focus leaves Start; the No case for Exit then checks that the
    // focus comes back to Start.
    for (const QuitCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        ASSERT_TRUE(room.h.click(m.cmdFaster));
        room.h.answer(c.answer);
        EXPECT_TRUE(c.closeBox ? room.h.close(m) : room.h.click(m.cmdExit)) << c.name;
        ASSERT_EQ(room.h.msgBoxLog().size(), 1u) << c.name;
        const tk::MsgBoxRequest& box = room.h.msgBoxLog().front();
        EXPECT_EQ(box.prompt, c.closeBox ? "Are you sure you want to Quit?" : "Are you sure you want to Quit Rondelo?");
        EXPECT_EQ(box.buttons, tk::MsgButtons::YesNo);
        EXPECT_EQ(box.icon, tk::MsgIcon::Question);
        EXPECT_EQ(box.title, "Rondelo");
        const bool ends = c.answer == tk::MsgAnswer::Yes;
        EXPECT_EQ(room.p.ended(), ends) << c.name;
        // Once the program has ended a click is refused, and the remaining checks are skipped.
        if (ends) {
            EXPECT_FALSE(room.h.click(m.cmdStart)) << "once ended, the program takes nothing more";
            continue;
        }
        EXPECT_TRUE(m.Visible()) << c.name;
        if (!c.closeBox) {
            EXPECT_TRUE(m.cmdStart.hasFocus()) << c.name;
        }
    }
}

TEST_F(StartUp, ACloseRequestWhileTheQuitQuestionIsOpenIsRefused)
{
    for (tk::MsgAnswer answer : {tk::MsgAnswer::No, tk::MsgAnswer::Yes}) {
        testing::Classroom room;
        frmMain& m = room.start();
        int questions = 0;
        // Starts true, so the check below fails if the handler never made its second close.
        bool secondTaken = true;
        // Called for message boxes without a scripted answer: during the first question it tries a
        // second close and records whether that close was taken.
        room.h.answerUnscripted = [&](const tk::MsgBoxRequest&) {
            if (++questions == 1)
                secondTaken = room.h.close(m);
            return answer;
        };
        EXPECT_TRUE(room.h.close(m));
        EXPECT_FALSE(secondTaken);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(room.p.ended(), answer == tk::MsgAnswer::Yes);
        if (answer == tk::MsgAnswer::No) {
            // Answered, the window takes close requests again.
            EXPECT_TRUE(m.Visible());
            // After No, a new close asks again, which is why the log then holds two boxes.
            room.h.answer(tk::MsgAnswer::No);
            EXPECT_TRUE(room.h.close(m));
            EXPECT_EQ(room.h.msgBoxLog().size(), 2u);
        }
    }
}

TEST_F(StartUp, HelpOpensTheProgramsOwnHelpPage)
{
    frmMain& m = start();
    ASSERT_TRUE(h.click(m.cmdHelp));
    ASSERT_EQ(h.helpOpened().size(), 1u);
    EXPECT_EQ(h.helpOpened().front().filename(), "RondeloBoard.html");
    EXPECT_TRUE(std::filesystem::exists(h.helpOpened().front()));
}

TEST_F(StartUp, EveryPictureTheWindowsNameIsThere)
{
    start();
    std::vector<tk::Window*> windows = {&main(), &p.win<frmCountTitle>(), &p.win<frmPaused>(), &p.win<frmPaused2>()};
    for (tk::Window* w : windows) {
        // A window may have no icon; icons and control pictures are looked up relative to the
        // assets folder.
        EXPECT_TRUE(w->Icon.empty() || std::filesystem::exists(h.assetsFolder() / w->Icon)) << w->Icon;
        for (tk::Control* c : w->controls()) {
            if (!c->Picture.empty()) {
                EXPECT_TRUE(std::filesystem::exists(h.assetsFolder() / c->Picture)) << w->name() << "." << c->name();
            }
        }
    }
    EXPECT_FALSE(main().Icon.empty());
}

struct IdleAction {
    const char* name;
    std::function<void(testing::Classroom&, frmMain&)> act;
};

// Enter presses the button that has the focus: after anything done while idle that is Start.
TEST(IdleActions, EachEndsWithStartFocusedSoEnterStartsACount)
{
    const auto click = [](const char* button) {
        // An ASSERT inside the lambda returns only from the lambda, but it still fails the case.
        return [button](testing::Classroom& room, frmMain& m) { ASSERT_TRUE(room.h.click(*m.control(button))); };
    };
    const auto settings = [](bool twoCounters, const char* leaveBy) {
        return [=](testing::Classroom& room, frmMain& m) {
            // The dialog steps are queued before Settings is clicked, because the click returns
            // only after the modal dialog closes.
            room.inDialog([&room, twoCounters, leaveBy] {
                frmSettings& d = room.p.instance<frmSettings>();
                if (twoCounters) {
                    EXPECT_TRUE(room.h.click(d.chkC2on));
                }
                EXPECT_TRUE(room.h.click(*d.control(leaveBy)));
            });
            ASSERT_TRUE(room.h.click(m.cmdSettings));
        };
    };
    const auto twoCountersThen = [=](const char* button) {
        return [=](testing::Classroom& room, frmMain& m) {
            // Two counters are switched on first, since the per-counter mask buttons are shown
            // only when two counters are in use.
            settings(true, "cmdOK")(room, m);
            click(button)(room, m);
        };
    };
    const IdleAction actions[] = {
        {"Help", click("cmdHelp")},
        {"Settings, OK", settings(false, "cmdOK")},
        {"Settings, Cancel", settings(false, "cmdCancel")},
        {"Increase Font Size", click("cmdFontInc")},
        {"Decrease Font Size", click("cmdFontDec")},
        {"Change Font Colour",
         [](testing::Classroom& room, frmMain& m) {
             room.h.colourDialog().choose(0x000000FF);
             ASSERT_TRUE(room.h.click(m.cmdFontCol));
         }},
        {"Change Background Colour, cancelled",
         [](testing::Classroom& room, frmMain& m) {
             room.h.colourDialog().cancel();
             ASSERT_TRUE(room.h.click(m.cmdBackCol));
         }},
        {"Hide/Show Counter", click("cmdMaskC1")},
        {"Hide/Show Top Counter", twoCountersThen("cmdMaskCounter1")},
        {"Hide/Show Bottom Counter", twoCountersThen("cmdMaskCounter2")},
        {"Hide/Show Both Counters", twoCountersThen("cmdMaskBoth")},
        {"Move Toolbar", click("cmdToolbar")},
        {"Exit answered No",
         [](testing::Classroom& room, frmMain& m) {
             room.h.answer(tk::MsgAnswer::No);
             ASSERT_TRUE(room.h.click(m.cmdExit));
         }},
        {"Count Faster", click("cmdFaster")},
        {"Count Slower", click("cmdSlower")},
        {"Pause while idle", click("cmdStop")},
    };
    // Each action gets a fresh room; at speed 0 a Pause queued at 2.5 ms lands after count 2 and
    // Stop ends the run, so Enter must have pressed Start, used every queued dialog step and left
    // nothing pending.
    for (const IdleAction& a : actions) {
        SCOPED_TRACE(a.name);
        testing::Classroom room;
        frmMain& m = room.start();
        a.act(room, m);
        // Speed is set after the action, since Faster, Slower and Settings OK all change it.
        room.p.settings.speed = 0;
        room.stopAfterCounts(2);
        EXPECT_TRUE(room.h.key(m, tk::Key::Enter));
        EXPECT_EQ(room.p.session.countsMade, 2);
        EXPECT_TRUE(room.dialogActions.empty());
        EXPECT_EQ(room.h.pendingActions(), 0u);
    }
}

TEST_F(StartUp, DuringARunOnlyPauseSpeedAndMasksWork)
{
    frmMain& m = start();
    // Runs 1.5 s into the run, after count 1 has been made at 1001 ms.
    h.queue(
        "try every button during the run",
        [&] {
            // Start had the focus; disabled, it passes the focus on to Pause.
            EXPECT_TRUE(h.key(m, tk::Key::Enter));
            EXPECT_TRUE(p.session.pauseRequested);
            // Every idle-only button refuses the click while counting.
            for (tk::CommandButton* b : m.idleOnlyButtons())
                EXPECT_FALSE(h.click(*b)) << b->name();
            EXPECT_TRUE(h.click(m.cmdMaskC1));
            EXPECT_TRUE(h.click(m.cmdSlower));
            return true;
        },
        1.5);
    choose(paused().cmdStopit);
    ASSERT_TRUE(h.click(m.cmdStart));
    // One Slower click from the starting speed of 1 gives 1 + 0.25 = 1.25.
    EXPECT_EQ(p.settings.speed, 1.25f);
    // A masked counter paints its digits in its own background colour.
    EXPECT_EQ(m.lblCounter1.BackColor, m.lblCounter1.ForeColor);
    EXPECT_EQ(dialogActedAt.size(), 1u);
    // The Pause at 1.5 s stops the run after count 1, so one count was made.
    EXPECT_EQ(p.session.countsMade, 1);
    EXPECT_TRUE(h.msgBoxLog().empty());
}

}  // namespace
}  // namespace rondelo
