/*
 * Tests the toolkit's window lifecycle on the headless face. Touching a window through program.win
 * loads it once, and Unload, which Form_Unload can cancel, brings the design back. The tests also
 * cover the revision stamp a face reads to spot changes, sizes and window states, input refused by
 * hidden or disabled controls, Enter and Escape, windows keeping others disabled, modal windows
 * run from queued actions, message boxes, waits, ending the program and the repaint log. Dialog is
 * the shared window: its constructor wires handlers and counters that outlive an unload, while
 * design() sets what every load restores.
 */
#include <functional>

#include <gtest/gtest.h>

#include "toolkit/testing/headless.h"

namespace {

// A small window with what the lifecycle tests need: a design, a load counter that is a window
// variable, a default and a cancel button.
class Dialog : public tk::Window {
public:
    explicit Dialog(tk::Program& program) : tk::Window(program, "Dialog")
    {
        // Set in the constructor, the handlers stay across unloads. OK and Cancel only hide the
        // window, so it stays loaded after a click.
        cmdOK.onClick = [this] { ++okClicks; Hide(); };
        cmdCancel.onClick = [this] { ++cancelClicks; Hide(); };
        cmdOther.onClick = [this] { ++otherClicks; };
    }
    tk::Frame Frame1{*this, "Frame1"};
    tk::Label lblText{*this, "lblText"};
    tk::TextBox txtEntry{*this, "txtEntry"};
    // The third argument places cmdOther inside Frame1, which is why disabling Frame1 at 617
    // blocks clicks on it.
    tk::CommandButton cmdOther{*this, "cmdOther", &Frame1};
    tk::CommandButton cmdOK{*this, "cmdOK"};
    tk::CommandButton cmdCancel{*this, "cmdCancel"};

    // These counters are plain members outside the design, so they keep counting across loads, as
    // the check at 437 relies on.
    int loads = 0, unloads = 0, resizes = 0;
    int okClicks = 0, cancelClicks = 0, otherClicks = 0;
    bool cancelUnload = false;

    void Form_Load() override { ++loads; }
    // A non-zero cancel keeps the window loaded and shown; the test at 477 depends on this.
    void Form_Unload(int& cancel) override
    {
        ++unloads;
        if (cancelUnload)
            cancel = 1;
    }
    void Form_Resize() override { ++resizes; }

protected:
    // Runs on every load. CenterScreen places the window at (screen width − 6000) / 2 on first
    // show. The default and cancel flags are what Enter and Escape press.
    void design() override
    {
        Caption = "Dialog";
        setWidth(6000);
        setHeight(4000);
        startUpPosition = tk::StartUpPosition::CenterScreen;
        lblText.Caption = "design caption";
        txtEntry.TabIndex = 1;
        cmdOther.TabIndex = 2;
        cmdOK.TabIndex = 3;
        cmdOK.setDefault(true);
        cmdCancel.setCancel(true);
    }
};

class Toolkit : public ::testing::Test {
protected:
    tk::Program program{"Test"};
    tk::testing::Headless h{program};
};

TEST_F(Toolkit, TouchingAWindowLoadsItHiddenAndUnloadRestoresTheDesign)
{
    // The first win<Dialog>() loads the window hidden and runs Form_Load once; a second call
    // returns the same object and does not load again.
    Dialog& d = program.win<Dialog>();
    EXPECT_TRUE(d.loaded());
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(d.loads, 1);
    EXPECT_EQ(&program.win<Dialog>(), &d);
    EXPECT_EQ(d.loads, 1);

    // Both the caption and the disabled state are changes made after load, so the reload must put
    // back "design caption" and Enabled.
    d.lblText.Caption = "changed";
    d.setEnabled(false);
    EXPECT_TRUE(d.Unload());
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(d.unloads, 1);

    program.win<Dialog>();
    EXPECT_EQ(d.loads, 2);  // the window's own variables live on
    EXPECT_EQ(d.lblText.Caption, "design caption");
    EXPECT_TRUE(d.Enabled());
    EXPECT_TRUE(d.cmdOK.isDefault());
}

TEST_F(Toolkit, TheRevisionMovesOnWithEveryChangeAFaceShowsHoweverItIsMade)
{
    Dialog& d = program.win<Dialog>();
    unsigned last = d.revision();
    // The revision is read twice with nothing changed in between, which shows that reading it
    // moves nothing.
    EXPECT_EQ(d.revision(), last) << "reading it changes nothing";
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a caption written directly", [&] { d.lblText.Caption = "new caption"; }},
        {"a text appended to", [&] { d.txtEntry.Text += "more"; }},
        {"a font size", [&] { d.lblText.font.size += 4; }},
        {"a list's items", [&] { d.txtEntry.items.push_back("row"); }},
        {"a place", [&] { d.cmdOther.Left += 15; }},
        {"the window's caption", [&] { d.Caption = "Renamed"; }},
        {"the default button", [&] { d.cmdOther.setDefault(true); }},
        {"the focus", [&] { d.cmdOK.SetFocus(); }},
        {"shown", [&] { d.Show(); }},
        {"disabled", [&] { d.setEnabled(false); }},
        {"sized", [&] { d.setClientSize(5000, 3000); }},
        {"a scroll bar", [&] { d.scrollBars().show(tk::ScrollBar::Vertical, true); }},
    };
    // Each change must move the revision once; a second read straight after must return the same
    // value.
    for (const Change& change : changes) {
        change.make();
        const unsigned now = d.revision();
        EXPECT_NE(now, last) << change.what;
        EXPECT_EQ(d.revision(), now) << change.what << ": no change since";
        last = now;
    }
    // Setting a property to the value it has is no change.
    d.lblText.Caption = "new caption";
    EXPECT_EQ(d.revision(), last);
}

TEST_F(Toolkit, UnloadCanBeCancelledAndUnloadingAnUnloadedWindowDoesNothing)
{
    // instance<> gives the object without loading it. Unloading it then succeeds without running
    // Form_Unload, so the unload count stays 0.
    Dialog& d = program.instance<Dialog>();
    EXPECT_TRUE(d.Unload());
    EXPECT_EQ(d.unloads, 0);
    d.Show();
    d.cancelUnload = true;
    // close reports true because the close request reached the window, yet cancelUnload keeps it
    // loaded and visible.
    EXPECT_TRUE(h.close(d));
    EXPECT_TRUE(d.loaded());
    EXPECT_TRUE(d.Visible());
}

TEST_F(Toolkit, ShowCentresAndFiresResizeOnFirstShowAndOnSizeChanges)
{
    Dialog& d = program.win<Dialog>();
    d.Show();
    EXPECT_EQ(d.resizes, 1);
    // The Left check holds with the screen's width W: the design's outer width of 6000 puts Left
    // at (W − 6000) / 2. The inner Scale sizes are the outer size minus the frame.
    EXPECT_EQ(d.Left(), (program.screenWidth() - 6000) / 2);
    EXPECT_EQ(d.ScaleWidth(), 6000 - d.frameWidth());
    EXPECT_EQ(d.ScaleHeight(), 4000 - d.frameHeight());
    // h.resize sets the inner size, so ScaleWidth becomes 9000 exactly; this is the second Resize.
    EXPECT_TRUE(h.resize(d, 9000, 5000));
    EXPECT_EQ(d.resizes, 2);
    EXPECT_EQ(d.ScaleWidth(), 9000);
    d.setWindowState(tk::WindowState::Maximized);
    EXPECT_EQ(d.resizes, 3);
    EXPECT_EQ(d.ScaleWidth(), program.screenWidth());
    d.setWindowState(tk::WindowState::Normal);
    // Going back to Normal restores the 9000 inner width that was held before maximising.
    EXPECT_EQ(d.ScaleWidth(), 9000);
}

TEST_F(Toolkit, AMaximisedWindowTakesTheSizeTheScreenGivesAndKeepsItsRestoredSize)
{
    Dialog& d = program.win<Dialog>();
    d.Show();
    const float restoredWidth = d.ScaleWidth(), restoredHeight = d.ScaleHeight();
    d.setWindowState(tk::WindowState::Maximized);
    // The screen keeps a frame of its own around the maximised window.
    EXPECT_TRUE(h.resize(d, program.screenWidth() - 60, program.screenHeight() - 400));
    EXPECT_EQ(d.ScaleWidth(), program.screenWidth() - 60);
    EXPECT_EQ(d.ScaleHeight(), program.screenHeight() - 400);
    EXPECT_EQ(d.resizes, 3);
    d.setWindowState(tk::WindowState::Normal);
    EXPECT_EQ(d.ScaleWidth(), restoredWidth);
    EXPECT_EQ(d.ScaleHeight(), restoredHeight);
}

// A window whose design reads the inner size it gives the window, as designs that lay a box out on it do.
class Sheet : public tk::Window {
public:
    explicit Sheet(tk::Program& program) : tk::Window(program, "Sheet") {}
    float designedWidth = -1, designedHeight = -1;

protected:
    void design() override
    {
        setClientSize(6000, 4000);
        // This runs right after setClientSize, so it records the inner size the design sees on
        // each load.
        designedWidth = ScaleWidth();
        designedHeight = ScaleHeight();
    }
};

TEST_F(Toolkit, TheDesignReadsItsOwnSizeWhateverStateTheWindowWasUnloadedIn)
{
    for (tk::WindowState state : {tk::WindowState::Minimized, tk::WindowState::Maximized}) {
        SCOPED_TRACE(state == tk::WindowState::Minimized ? "minimised" : "maximised");
        Sheet& w = program.win<Sheet>();
        w.Show();
        w.setWindowState(state);
        // The window is unloaded while minimised or maximised; the reload must still give the
        // design 6000 × 4000 and a Normal state.
        ASSERT_TRUE(w.Unload());
        program.win<Sheet>();
        EXPECT_EQ(w.designedWidth, 6000);
        EXPECT_EQ(w.designedHeight, 4000);
        EXPECT_EQ(w.windowState(), tk::WindowState::Normal);
        ASSERT_TRUE(w.Unload());
    }
}

TEST_F(Toolkit, ANegativeWidthOrHeightIsRefusedAndTheControlStaysAsItWas)
{
    tk::Label& l = program.win<Dialog>().lblText;
    const struct {
        const char* name;
        std::function<void()> set;
    } refused[] = {
        {"Width", [&] { l.Width = -1; }},
        {"Height", [&] { l.Height = -0.5f; }},
        {"Height made smaller than nothing", [&] { l.Height -= 301; }},
        {"Move with a negative width", [&] { l.Move(0, 0, -15, 300); }},
        {"Move with a negative height", [&] { l.Move(0, 0, 1500, -15); }},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        // Each case starts from the same place and size, so a refused setter can be seen to have
        // left all four values unchanged.
        l.Move(120, 240, 1200, 300);
        EXPECT_THROW(r.set(), tk::InvalidPropertyValue);
        EXPECT_EQ(l.Left, 120);
        EXPECT_EQ(l.Top, 240);
        EXPECT_EQ(l.Width, 1200);
        EXPECT_EQ(l.Height, 300);
    }
    // No size at all is a size; places may be negative.
    l.Move(-60, -30, 0, 0);
    // A width and height of 0 are accepted, as are the negative Left and Top.
    EXPECT_EQ(l.Left, -60);
    EXPECT_EQ(l.Width, 0);
    EXPECT_EQ(l.Height, 0);
}

TEST_F(Toolkit, EnterPressesTheFocusedButtonOrElseTheDefaultAndEscapeTheCancel)
{
    Dialog& d = program.win<Dialog>();
    d.Show();
    d.txtEntry.SetFocus();
    // The focus is on a text box, not a button, so Enter presses the default cmdOK, which hides
    // the window.
    EXPECT_TRUE(h.key(d, tk::Key::Enter));
    EXPECT_EQ(d.okClicks, 1);

    // The window is shown again because cmdOK hid it. With the focus on cmdOther, Enter presses
    // that button rather than the default.
    d.Show();
    d.cmdOther.SetFocus();
    EXPECT_TRUE(h.key(d, tk::Key::Enter));
    EXPECT_EQ(d.otherClicks, 1);
    EXPECT_EQ(d.okClicks, 1);

    EXPECT_TRUE(h.key(d, tk::Key::Escape));
    EXPECT_EQ(d.cancelClicks, 1);

    // A hidden or disabled default button is not pressed.
    d.Show();
    d.txtEntry.SetFocus();
    d.cmdOK.Enabled = false;
    // The default button is disabled, so Enter presses nothing, key returns false and okClicks
    // stays at 1.
    EXPECT_FALSE(h.key(d, tk::Key::Enter));
    EXPECT_EQ(d.okClicks, 1);
}

TEST_F(Toolkit, DisabledOrHiddenControlsAndWindowsTakeNoInput)
{
    Dialog& d = program.win<Dialog>();
    // The window is still hidden, so the click is refused.
    EXPECT_FALSE(h.click(d.cmdOther));  // not shown yet
    d.Show();
    EXPECT_TRUE(h.click(d.cmdOther));
    d.cmdOther.Enabled = false;
    EXPECT_FALSE(h.click(d.cmdOther));
    d.cmdOther.Enabled = true;
    d.Frame1.Enabled = false;  // a disabled container disables what it holds
    EXPECT_FALSE(h.click(d.cmdOther));
    d.Frame1.Enabled = true;
    // Disabling the window also refuses a close and typing; the unload count confirms Form_Unload
    // never ran.
    d.setEnabled(false);
    EXPECT_FALSE(h.click(d.cmdOther));
    EXPECT_FALSE(h.close(d));
    EXPECT_FALSE(h.type(d.txtEntry, "x"));
    EXPECT_EQ(d.otherClicks, 1);
    EXPECT_EQ(d.unloads, 0);
}

TEST_F(Toolkit, TheFocusPassesOnWhenTheFocusedControlBecomesUnusable)
{
    Dialog& d = program.win<Dialog>();
    d.Show();
    d.cmdOther.SetFocus();
    EXPECT_EQ(d.focused(), &d.cmdOther);
    d.cmdOther.Visible = false;
    // Hiding the focused cmdOther moves the focus to txtEntry.
    EXPECT_EQ(d.focused(), &d.txtEntry);
    d.lblText.SetFocus();  // a label never takes the focus
    EXPECT_EQ(d.focused(), &d.txtEntry);
}

// Another window of its own type, so that one window can keep the other disabled.
class Keeper : public Dialog {
public:
    using Dialog::Dialog;
};

TEST(KeptDisabled, AWindowKeepsAnotherDisabledOnlyWhileItIsShownWhicheverWayItGoes)
{
    struct Road {
        const char* name;
        std::function<bool(tk::testing::Headless&, Keeper&)> leave;
    };
    const Road roads[] = {
        {"hidden", [](tk::testing::Headless&, Keeper& k) { return k.Hide(), true; }},
        {"unloaded", [](tk::testing::Headless&, Keeper& k) { return k.Unload(); }},
        {"closed by the user", [](tk::testing::Headless& h, Keeper& k) { return h.close(k); }},
        {"hidden by its own button", [](tk::testing::Headless& h, Keeper& k) { return h.click(k.cmdOK); }},
    };
    for (const Road& road : roads) {
        // Each road gets its own Program and face, so no hold or window state carries from one
        // road to the next.
        tk::Program program{"Test"};
        tk::testing::Headless h{program};
        Dialog& kept = program.win<Dialog>();
        kept.Show();
        Keeper& keeper = program.win<Keeper>();
        // The keeper is still hidden here, so the request has no effect until the keeper is shown
        // at 666.
        keeper.keepDisabled(kept);  // asked while hidden, as from its load: nothing yet
        EXPECT_TRUE(kept.Enabled()) << road.name;
        keeper.Show();
        EXPECT_FALSE(kept.Enabled()) << road.name;
        EXPECT_FALSE(h.click(kept.cmdOther)) << road.name;
        ASSERT_TRUE(road.leave(h, keeper)) << road.name;
        EXPECT_TRUE(kept.Enabled()) << road.name;
        EXPECT_TRUE(h.click(kept.cmdOther)) << road.name;
        keeper.Show();  // the hold went with the window: shown again, it keeps nothing
        EXPECT_TRUE(kept.Enabled()) << road.name;
    }
}

// A distinct type gives program.win a third window, separate from Dialog and Keeper.
class Successor : public Dialog {
public:
    using Dialog::Dialog;
};

TEST_F(Toolkit, AHoldEndsWithItsLastShownKeeperAndCanBeHandedOn)
{
    Dialog& kept = program.win<Dialog>();
    kept.Show();
    Keeper& first = program.win<Keeper>();
    Successor& next = program.win<Successor>();

    // Both keepers are shown and hold kept; hiding first leaves kept disabled until next, the last
    // shown keeper, hides too.
    first.Show();
    next.Show();
    first.keepDisabled(kept);
    next.keepDisabled(kept);
    first.Hide();
    EXPECT_FALSE(kept.Enabled()) << "the other keeper is still shown";
    next.Hide();
    EXPECT_TRUE(kept.Enabled());

    // Handed on, it is kept by the next window from that window's show: at once, when it is shown.
    for (const bool nextShown : {true, false}) {
        first.Show();
        if (nextShown)
            next.Show();
        first.keepDisabled(kept);
        first.handOverKeptDisabled(next);
        first.Hide();
        EXPECT_EQ(kept.Enabled(), !nextShown);
        next.Show();
        EXPECT_FALSE(kept.Enabled());
        next.Hide();
        EXPECT_TRUE(kept.Enabled());
    }

    // Asked by a window that is unloaded before it is shown again, it never takes effect.
    first.keepDisabled(kept);
    ASSERT_TRUE(first.Unload());
    first.Show();
    EXPECT_TRUE(kept.Enabled());

    // A kept window that is unloaded loads enabled again, and is free of the hold it had.
    first.keepDisabled(kept);
    ASSERT_TRUE(kept.Unload());
    kept.Show();
    EXPECT_TRUE(kept.Enabled());
    first.Hide();
    first.Show();
    first.keepDisabled(kept);
    EXPECT_FALSE(kept.Enabled());
    first.Hide();
    EXPECT_TRUE(kept.Enabled());
}

TEST_F(Toolkit, AModalWindowRunsTheQueuedActionsUntilItCloses)
{
    Dialog& d = program.win<Dialog>();
    h.queueType(d.txtEntry, "Ann");
    h.queueKey(d, tk::Key::Enter);
    // ShowModal runs the queued typing and then Enter. Enter presses OK, which hides the dialog
    // and ends the modal run with the queue empty.
    d.ShowModal();
    EXPECT_EQ(d.txtEntry.Text, "Ann");
    EXPECT_EQ(d.okClicks, 1);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(h.pendingActions(), 0u);
}

TEST_F(Toolkit, AModalWindowBlocksTheOthers)
{
    class Other : public tk::Window {
    public:
        explicit Other(tk::Program& p) : tk::Window(p, "Other") { cmd.onClick = [this] { ++clicks; }; }
        tk::CommandButton cmd{*this, "cmd"};
        int clicks = 0;
    };
    Other& other = program.win<Other>();
    other.Show();
    Dialog& d = program.win<Dialog>();
    bool refused = false;
    // Returning true marks the queued action as done; the click inside it must be refused while
    // the dialog is modal.
    h.queue("click behind the modal window", [&] {
        refused = !h.click(other.cmd);
        return true;
    });
    h.queueClick(d.cmdCancel);
    d.ShowModal();
    EXPECT_TRUE(refused);
    EXPECT_EQ(other.clicks, 0);
    // After Cancel closes the modal dialog, the window behind it takes clicks again.
    EXPECT_TRUE(h.click(other.cmd));
}

TEST_F(Toolkit, AModalWindowOrBoxWithNothingQueuedFailsWithItsName)
{
    Dialog& d = program.win<Dialog>();
    try {
        d.ShowModal();
        FAIL() << "the modal window returned with nothing queued";
    } catch (const tk::testing::ScriptError& e) {
        // The ScriptError message must name the window, so a script can find the modal run that
        // ran out of actions.
        EXPECT_NE(std::string(e.what()).find("Dialog"), std::string::npos);
    }
    try {
        program.MsgBox("Is it raining?", tk::MsgButtons::YesNo, tk::MsgIcon::Question, "Weather");
        FAIL() << "the message box returned with nothing queued";
    } catch (const tk::testing::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("Is it raining?"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Weather"), std::string::npos);
    }
}

TEST_F(Toolkit, MessageBoxesReturnTheQueuedAnswersAndAreLogged)
{
    // Answers are used in the order they were queued: No goes to the first box and Ok to the
    // second.
    h.answer(tk::MsgAnswer::No);
    h.answer(tk::MsgAnswer::Ok);
    EXPECT_EQ(program.MsgBox("Quit?", tk::MsgButtons::YesNo, tk::MsgIcon::Question, "T"), tk::MsgAnswer::No);
    EXPECT_EQ(program.MsgBox("Done"), tk::MsgAnswer::Ok);
    ASSERT_EQ(h.msgBoxLog().size(), 2u);
    // The second box was given no title, so the log records the program's name "Test".
    EXPECT_EQ(h.msgBoxLog()[1].title, "Test");  // no title: the product name
}

TEST_F(Toolkit, WaitsEndJustAfterTheirTimeAndProcessEventsOnlyWhenAsked)
{
    Dialog& d = program.win<Dialog>();
    d.Show();
    h.queueClick(d.cmdOther, 0.5);

    double start = h.clock().monotonic();
    // With events off, the clock ends past 1.0 s by at most one pollStep. The click queued at 0.5
    // s stays pending.
    program.wait(1.0, false);
    EXPECT_GT(h.clock().monotonic() - start, 1.0);
    EXPECT_LE(h.clock().monotonic() - start, 1.0 + h.clock().pollStep);
    EXPECT_EQ(d.otherClicks, 0);
    EXPECT_EQ(h.pendingActions(), 1u);

    // With events on, the pending click runs during the wait.
    program.wait(1.0, true);
    EXPECT_EQ(d.otherClicks, 1);
    EXPECT_EQ(h.pendingActions(), 0u);
}

TEST_F(Toolkit, EndingTheProgramUnwindsTheHandlerAndStopsInput)
{
    class Quitter : public tk::Window {
    public:
        explicit Quitter(tk::Program& p) : tk::Window(p, "Quitter")
        {
            cmd.onClick = [this] {
                // End unwinds the click handler, so the line after it never runs and afterEnd
                // stays false, though the click itself reports true.
                program().End();
                afterEnd = true;
            };
        }
        tk::CommandButton cmd{*this, "cmd"};
        bool afterEnd = false;
    };
    Quitter& q = program.win<Quitter>();
    q.Show();
    EXPECT_TRUE(h.click(q.cmd));
    EXPECT_FALSE(q.afterEnd);
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(h.programEndedCount(), 1);
    // After the program has ended, input is refused.
    EXPECT_FALSE(h.click(q.cmd));
}

TEST_F(Toolkit, RepaintsRecordWhatTheWindowShowed)
{
    Dialog& d = program.win<Dialog>();
    // The window is hidden, so Refresh records no paint; this is why only two paints are expected
    // at 847.
    d.Refresh();  // a hidden window paints nothing
    EXPECT_TRUE(h.paints().empty());
    d.Show();
    d.lblText.Caption = "Ready";
    d.Refresh();
    d.lblText.Caption = "Go!";
    d.lblText.Visible = false;
    d.Refresh();
    ASSERT_EQ(h.paints().size(), 2u);
    EXPECT_EQ(h.paints()[0].shown.at("lblText"), "Ready");
    // The label hidden before the second Refresh is missing from that paint's shown map, not shown
    // with "Go!".
    EXPECT_EQ(h.paints()[1].shown.count("lblText"), 0u);
}

}  // namespace
