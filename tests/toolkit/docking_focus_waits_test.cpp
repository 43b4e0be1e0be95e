// Docked panels, GotFocus when a window opens, input boxes, and waits counted in ticks of a
// millisecond whose length is read again at every test.
#include <gtest/gtest.h>

#include "toolkit/testing/headless.h"

namespace {

// A window with a panel docked along its top in design and a button standing on that panel. It
// also has two text boxes that count how often their GotFocus runs.
class Panelled : public tk::Window {
public:
    explicit Panelled(tk::Program& program) : tk::Window(program, "Panelled")
    {
        txtFirst.onGotFocus = [this] { ++firstFocused; };
        txtSecond.onGotFocus = [this] { ++secondFocused; };
    }
    tk::PictureBox Panel{*this, "Panel"};
    // The third argument puts the button on the panel, so its Left is measured within the panel
    // and stays 100 however the panel is docked.
    tk::CommandButton cmdOnPanel{*this, "cmdOnPanel", &Panel};
    tk::TextBox txtFirst{*this, "txtFirst"};
    tk::TextBox txtSecond{*this, "txtSecond"};
    int firstFocused = 0, secondFocused = 0;

protected:
    void design() override
    {
        setClientSize(6000, 4000);
        Panel.TabStop = false;
        cmdOnPanel.TabIndex = 9;
        // Top at 500 thick is the designed dock, which every fresh load must bring back, as the
        // end of the docking test checks.
        Panel.dock(tk::Align::Top, 500);
        cmdOnPanel.Move(100, 0, 400, 400);
    }
};

class CounterToolkit : public ::testing::Test {
protected:
    tk::Program program{"Test"};
    tk::testing::Headless h{program};
};

struct DockCase {
    tk::Align edge;
    float thickness;
    float left, top, width, height;  // in a 6000 x 4000 inner area
};

TEST_F(CounterToolkit, ADockedPanelRunsAlongItsEdgeAndFollowsTheWindow)
{
    Panelled& w = program.win<Panelled>();
    // Far edges are worked from the 6000 x 4000 inner area: Right at 6000 - 655 = 5345, Bottom at
    // 4000 - 300 = 3700.
    const DockCase cases[] = {
        {tk::Align::Top, 655, 0, 0, 6000, 655},
        {tk::Align::Right, 655, 5345, 0, 655, 4000},
        {tk::Align::Left, 2580, 0, 0, 2580, 4000},
        {tk::Align::Bottom, 300, 0, 3700, 6000, 300},
    };
    for (const DockCase& c : cases) {
        w.Panel.dock(c.edge, c.thickness);
        EXPECT_EQ(w.Panel.Left, c.left);
        EXPECT_EQ(w.Panel.Top, c.top);
        EXPECT_EQ(w.Panel.Width, c.width);
        EXPECT_EQ(w.Panel.Height, c.height);
        EXPECT_EQ(w.cmdOnPanel.Left, 100) << "what stands on the panel keeps its place in it";
    }
    w.Show();
    w.Panel.dock(tk::Align::Right, 655);
    // Once shown, resizing to 9000 wide should move the right-docked panel to 9000 - 655 = 8345
    // and stretch it to the new 3000 height.
    ASSERT_TRUE(h.resize(w, 9000, 3000));
    EXPECT_EQ(w.Panel.Left, 9000 - 655);
    EXPECT_EQ(w.Panel.Height, 3000);
    ASSERT_TRUE(program.userWindowState(w, tk::WindowState::Maximized));
    EXPECT_EQ(w.Panel.Left, w.ScaleWidth() - 655);
    EXPECT_EQ(w.Panel.Height, w.ScaleHeight());

    // Freed, it stays where it stood.
    w.Panel.dock(tk::Align::None, 0);
    const float left = w.Panel.Left;
    ASSERT_TRUE(program.userWindowState(w, tk::WindowState::Normal));
    EXPECT_EQ(w.Panel.Left, left);
    // Every load docks it as designed again.
    w.Unload();
    program.win<Panelled>();
    EXPECT_EQ(w.Panel.align, tk::Align::Top);
    EXPECT_EQ(w.Panel.Width, 6000);
}

TEST_F(CounterToolkit, AWindowThatOpensRunsItsFocusControlsGotFocus)
{
    Panelled& w = program.win<Panelled>();
    EXPECT_EQ(w.firstFocused, 0) << "loading is not opening";
    w.Show();
    EXPECT_EQ(w.firstFocused, 1);
    w.Show();
    EXPECT_EQ(w.firstFocused, 1) << "already open";
    // SetFocus runs the second box's GotFocus at once. Hiding and showing again should then bring
    // the focus back to that box, not to the first one.
    w.txtSecond.SetFocus();
    EXPECT_EQ(w.secondFocused, 1);
    w.Hide();
    w.Show();
    EXPECT_EQ(w.secondFocused, 2) << "opened again with the focus where it was";
    EXPECT_EQ(w.firstFocused, 1);
    w.Unload();
    w.Show();
    EXPECT_EQ(w.firstFocused, 2) << "a fresh load starts from the first box again";
}

TEST_F(CounterToolkit, InputBoxesAnswerTheTypedTextAndEmptyForCancel)
{
    // Answers are used in the order queued, one per InputBox call; nullopt stands for Cancel,
    // which the call gives back as an empty string.
    h.answerInput("42");
    h.answerInput(std::nullopt);
    EXPECT_EQ(program.InputBox("What?", "Ask"), "42");
    EXPECT_EQ(program.InputBox("Again?"), "");
    ASSERT_EQ(h.inputBoxLog().size(), 2u);
    EXPECT_EQ(h.inputBoxLog()[0].title, "Ask");
    EXPECT_EQ(h.inputBoxLog()[1].title, "Test") << "no title: the product name";
    // With no answer left in the script, an input box throws instead of returning.
    EXPECT_THROW(program.InputBox("Unscripted?"), tk::testing::ScriptError);
}

struct TickCase {
    double seconds;
    std::int64_t lasts;  // milliseconds
};

TEST_F(CounterToolkit, AWaitEndsAtTheFirstTickPastItsLength)
{
    // With one tick per millisecond, a wait of s seconds should last floor(s * 1000) + 1 ticks. So
    // 0.1 gives 101, 0.0005 gives 1, and even 0 takes one tick.
    h.clock().pollStep = 0.001;
    // double(0.1f) is a little above 0.1, yet it must still end on the same tick as 0.1.
    const TickCase cases[] = {{0, 1}, {0.0005, 1}, {0.001, 2}, {0.1, 101}, {0.3, 301}, {double(0.1f), 101}, {4, 4001}};
    for (const TickCase& c : cases) {
        const std::int64_t start = h.clock().milliseconds();
        program.wait(c.seconds, false);
        EXPECT_EQ(h.clock().milliseconds() - start, c.lasts) << c.seconds;
    }
}

TEST_F(CounterToolkit, AWaitReadsItsLengthAgainAtEveryTest)
{
    h.clock().pollStep = 0.001;
    Panelled& w = program.win<Panelled>();
    w.Show();
    double length = 2;
    w.cmdOnPanel.onClick = [&] { length = 0.5; };
    // The click comes 0.2 s in and cuts the 2 s wait to 0.5 s, so the wait ends after 501 ticks.
    // In the second part, a click at 0.05 s lengthens 0.1 s to 1 s before the first length has run
    // out.
    h.queueClick(w.cmdOnPanel, 0.2);
    const std::int64_t start = h.clock().milliseconds();
    program.wait([&] { return length; }, true);
    EXPECT_EQ(h.clock().milliseconds() - start, 501) << "shortened while it ran";

    length = 0.1;
    w.cmdOnPanel.onClick = [&] { length = 1; };
    h.queueClick(w.cmdOnPanel, 0.05);
    const std::int64_t again = h.clock().milliseconds();
    program.wait([&] { return length; }, true);
    EXPECT_EQ(h.clock().milliseconds() - again, 1001) << "lengthened while it ran";
}

}  // namespace
