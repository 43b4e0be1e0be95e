// What the user may do to a window from its frame: minimise, maximise, restore and move it. The rules
// live in the program, so that the headless face and the screen agree.
#include <gtest/gtest.h>

#include "toolkit/testing/headless.h"

namespace {

using tk::WindowState;

class Framed : public tk::Window {
public:
    explicit Framed(tk::Program& program) : tk::Window(program, "Framed") {}

protected:
    void design() override { setClientSize(4000, 3000); }
};

class Dialog : public tk::Window {
public:
    explicit Dialog(tk::Program& program) : tk::Window(program, "Dialog") {}

protected:
    void design() override { setClientSize(2000, 1000); }
};

class UserDoor : public ::testing::Test {
protected:
    tk::Program program{"Test"};
    tk::testing::Headless h{program};
};

struct StateCase {
    const char* what;
    bool controlBox, minButton, maxButton, enabled;
    WindowState asked;
    bool taken;
};

TEST_F(UserDoor, AWindowTakesOnlyTheStatesItsFrameOffersAndOnlyWhileItTakesInput)
{
    const StateCase cases[] = {
        {"minimise with the box", true, true, true, true, WindowState::Minimized, true},
        {"maximise with the box", true, true, true, true, WindowState::Maximized, true},
        {"minimise without the box", true, false, true, true, WindowState::Minimized, false},
        {"maximise without the box", true, true, false, true, WindowState::Maximized, false},
        {"maximise without any frame button", false, true, true, true, WindowState::Maximized, false},
        {"minimise a disabled window", true, true, true, false, WindowState::Minimized, false},
        {"maximise a disabled window", true, true, true, false, WindowState::Maximized, false},
    };
    for (const StateCase& c : cases) {
        Framed& w = program.win<Framed>();
        w.ControlBox = c.controlBox;
        w.MinButton = c.minButton;
        w.MaxButton = c.maxButton;
        w.Show();
        w.setEnabled(c.enabled);
        EXPECT_EQ(h.setWindowState(w, c.asked), c.taken) << c.what;
        EXPECT_EQ(w.windowState(), c.taken ? c.asked : WindowState::Normal) << c.what;
        w.Unload();
    }
}

TEST_F(UserDoor, AWindowBehindAModalOneKeepsItsStateAndTheModalOneTakesItsOwn)
{
    Framed& behind = program.win<Framed>();
    behind.Show();
    Dialog& dialog = program.win<Dialog>();
    bool behindTaken = true, dialogMinimised = true, dialogMaximised = false;
    h.actInModal = [&](tk::Window& modal) {
        behindTaken = h.setWindowState(behind, WindowState::Minimized);
        dialogMinimised = h.setWindowState(modal, WindowState::Minimized);
        dialogMaximised = h.setWindowState(modal, WindowState::Maximized);
        modal.Unload();
    };
    dialog.ShowModal();
    EXPECT_FALSE(behindTaken);
    EXPECT_EQ(behind.windowState(), WindowState::Normal);
    EXPECT_FALSE(dialogMinimised) << "a window shown modally has no minimise box, though its design gives one";
    EXPECT_TRUE(dialogMaximised);
    // Once the modal window has gone, the window behind it takes its box again; shown modeless, the
    // dialog offers its own.
    dialog.Show();
    EXPECT_TRUE(dialog.offersMinimiseBox());
    dialog.Unload();
    EXPECT_TRUE(h.setWindowState(behind, WindowState::Minimized));
    EXPECT_TRUE(h.setWindowState(behind, WindowState::Normal));
    EXPECT_EQ(behind.windowState(), WindowState::Normal);
}

// A window minimised before a modal window opened over it, or before it was disabled, is the user's
// way back to the program: it comes back, also maximised as it was, where its frame has no such box.
TEST_F(UserDoor, AMinimisedWindowAlwaysComesBack)
{
    Framed& behind = program.win<Framed>();
    behind.Show();
    ASSERT_TRUE(h.setWindowState(behind, WindowState::Maximized));
    behind.MaxButton = false;
    ASSERT_TRUE(h.setWindowState(behind, WindowState::Minimized));
    bool restored = false;
    h.actInModal = [&](tk::Window& modal) {
        restored = h.setWindowState(behind, WindowState::Maximized);
        modal.Unload();
    };
    program.win<Dialog>().ShowModal();
    EXPECT_TRUE(restored);
    EXPECT_EQ(behind.windowState(), WindowState::Maximized);

    ASSERT_TRUE(h.setWindowState(behind, WindowState::Minimized));
    behind.setEnabled(false);
    EXPECT_TRUE(h.setWindowState(behind, WindowState::Normal));
    EXPECT_EQ(behind.windowState(), WindowState::Normal);
    EXPECT_FALSE(h.setWindowState(behind, WindowState::Minimized)) << "a disabled window takes no minimise";
}

TEST_F(UserDoor, AMoveByTheUserIsWhatTheWindowsCodeReadsBackAndAHiddenWindowTakesNone)
{
    Framed& w = program.win<Framed>();
    w.Show();
    const float width = w.Width(), height = w.Height();
    EXPECT_TRUE(h.move(w, 1500, 900));
    EXPECT_EQ(w.Left(), 1500);
    EXPECT_EQ(w.Top(), 900);
    EXPECT_EQ(w.Width(), width) << "a move keeps the size";
    EXPECT_EQ(w.Height(), height);
    w.Hide();
    EXPECT_FALSE(h.move(w, 0, 0));
    EXPECT_EQ(w.Left(), 1500);
}

}  // namespace
