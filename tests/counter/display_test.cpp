// The main window's display buttons: the counters' size and colours, masks, and the toolbar's edge.
#include <gtest/gtest.h>

#include "tests/counter/rondelo_test.h"

namespace rondelo {
namespace {

using Display = testing::RondeloTest;

// Checks the main window's display buttons, each in a fresh classroom: the counters' font size and
// the labels' heights and places, colours taken from the headless colour chooser, masks, and the
// toolbar that moves from edge to edge. Before each colour click the test tells the chooser to
// choose, cancel or fail. A counter is masked when its background equals its text colour, which
// makes its number invisible. After every one of these buttons the focus must be back on Start.
// The three colours serve only as distinct values for the chooser to return.
constexpr tk::Colour red = 0x000000FF;
constexpr tk::Colour blue = 0x00FF0000;
constexpr tk::Colour yellow = 0x0000FFFF;

// Each click moves the size by 12 points, between a floor of 44 and a ceiling of 368. A label's
// height follows as 20·size + 200 twips: 104 gives 2280, and 128 gives 2760.
struct SizeCase {
    const char* name;
    int decreases, increases;
    float size, height;
};

TEST_F(Display, TheCountersGrowAndShrinkInStepsWithinTheirLimits)
{
    const SizeCase cases[] = {
        {"start-up", 0, 0, 104, 2280},
        {"one decrease", 1, 0, 92, 2040},
        {"four decreases: 56 points", 4, 0, 56, 1320},
        {"five decreases reach the floor (a decrease from 56 still works)", 5, 0, 44, 1080},
        {"a sixth decrease does nothing", 6, 0, 44, 1080},
        {"twenty-two increases reach the ceiling", 0, 22, 368, 7560},
        {"a twenty-third increase does nothing", 0, 23, 368, 7560},
        {"three down, five up", 3, 5, 128, 2760},
    };
    for (const SizeCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        for (int i = 0; i < c.decreases; ++i)
            ASSERT_TRUE(room.h.click(m.cmdFontDec));
        for (int i = 0; i < c.increases; ++i)
            ASSERT_TRUE(room.h.click(m.cmdFontInc));
        for (tk::Label* counter : {&m.lblCounter1, &m.lblCounter2}) {
            EXPECT_EQ(counter->font.size, c.size) << c.name;
            EXPECT_EQ(counter->Height, c.height) << c.name;
        }
        // Counter 1 stays at 800 twips. Counter 2 follows it down by counter 1's height.
        EXPECT_EQ(m.lblCounter1.Top, 800) << c.name;
        EXPECT_EQ(m.lblCounter2.Top, c.height + 800) << c.name << ": counter 2 right under counter 1";
        EXPECT_TRUE(m.cmdStart.hasFocus()) << c.name;
    }
}

TEST_F(Display, ARefusedSizeClickStillGivesStartTheFocus)
{
    frmMain& m = start();
    // Five decreases reach the floor of 44. The sixth below is the refused one.
    for (int i = 0; i < 5; ++i)
        h.click(m.cmdFontDec);
    ASSERT_TRUE(h.key(m, tk::Key::Tab));
    ASSERT_FALSE(m.cmdStart.hasFocus());
    ASSERT_TRUE(h.click(m.cmdFontDec));
    EXPECT_EQ(m.lblCounter1.font.size, 44);
    EXPECT_TRUE(m.cmdStart.hasFocus());
}

TEST_F(Display, ColoursComeFromTheChooserAndCancelChangesNothing)
{
    frmMain& m = start();
    const tk::Colour background = m.BackColor;
    h.colourDialog().choose(red);
    ASSERT_TRUE(h.click(m.cmdFontCol));
    EXPECT_EQ(m.lblCounter1.ForeColor, red);
    EXPECT_EQ(m.lblCounter2.ForeColor, red);
    EXPECT_EQ(m.BackColor, background) << "the text colour leaves the background";
    EXPECT_TRUE(m.cmdStart.hasFocus());

    h.colourDialog().choose(blue);
    ASSERT_TRUE(h.click(m.cmdBackCol));
    EXPECT_EQ(m.BackColor, blue);
    EXPECT_EQ(m.lblCounter1.BackColor, blue);
    EXPECT_EQ(m.lblCounter2.BackColor, blue);
    EXPECT_EQ(m.Picture1.BackColor, tk::colours::buttonFace) << "the toolbar keeps its colour";
    EXPECT_EQ(m.lblCounter1.ForeColor, red);

    // Both the cancel and the failure leave the colours as they were. They still give Start the
    // focus.
    h.colourDialog().cancel();
    h.colourDialog().fail();
    for (tk::CommandButton* b : {&m.cmdFontCol, &m.cmdBackCol}) {
        ASSERT_TRUE(h.click(*b));
        EXPECT_TRUE(m.cmdStart.hasFocus());
    }
    EXPECT_EQ(m.BackColor, blue);
    EXPECT_EQ(m.lblCounter1.ForeColor, red);
    // Four clicks open the chooser four times, even when it is then cancelled or fails.
    EXPECT_EQ(h.colourDialog().shown(), 4);
}

bool masked(const tk::Label& l) { return l.BackColor == l.ForeColor; }

struct MaskCase {
    const char* name;
    int counters;
    std::vector<const char*> clicks;  // buttons of the main window
    bool masked1, masked2;
};

TEST_F(Display, MaskButtonsHideAndShowTheCounters)
{
    // cmdMaskBoth toggles each counter on its own, so with counter 1 masked it unmasks 1 and masks
    // 2. Twice it leaves both shown.
    const MaskCase cases[] = {
        {"one counter, masked", 1, {"cmdMaskC1"}, true, false},
        {"one counter, masked and shown again", 1, {"cmdMaskC1", "cmdMaskC1"}, false, false},
        {"top counter", 2, {"cmdMaskCounter1"}, true, false},
        {"bottom counter", 2, {"cmdMaskCounter2"}, false, true},
        {"both", 2, {"cmdMaskBoth"}, true, true},
        {"both, with one masked, swaps them", 2, {"cmdMaskCounter1", "cmdMaskBoth"}, false, true},
        {"both twice", 2, {"cmdMaskBoth", "cmdMaskBoth"}, false, false},
    };
    for (const MaskCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        // Two counters swap the single mask button for the three two-counter ones.
        if (c.counters == 2) {
            // What the settings dialog's OK does for two counters.
            for (tk::CommandButton* b : {&m.cmdMaskCounter1, &m.cmdMaskCounter2, &m.cmdMaskBoth}) {
                b->Visible = true;
                b->Enabled = true;
            }
            m.cmdMaskC1.Visible = false;
            m.cmdMaskC1.Enabled = false;
        }
        for (const char* name : c.clicks)
            ASSERT_TRUE(room.h.click(*m.control(name))) << c.name << ": " << name;
        EXPECT_EQ(masked(m.lblCounter1), c.masked1) << c.name;
        EXPECT_EQ(masked(m.lblCounter2), c.masked2) << c.name;
        // Showing a counter again gives it the window's background.
        for (tk::Label* l : {&m.lblCounter1, &m.lblCounter2}) {
            if (!masked(*l)) {
                EXPECT_EQ(l->BackColor, m.BackColor) << c.name;
            }
        }
    }
}

TEST_F(Display, MasksAndColoursMeet)
{
    frmMain& m = start();
    // A new background while counter 1 is masked shows it again.
    h.click(m.cmdMaskC1);
    ASSERT_TRUE(masked(m.lblCounter1));
    h.colourDialog().choose(yellow);
    h.click(m.cmdBackCol);
    EXPECT_FALSE(masked(m.lblCounter1));
    // A new text colour while it is masked shows its number: the block keeps the old text colour.
    h.click(m.cmdMaskC1);
    ASSERT_TRUE(masked(m.lblCounter1));
    h.colourDialog().choose(red);
    h.click(m.cmdFontCol);
    EXPECT_FALSE(masked(m.lblCounter1));
    // The masked block keeps the start-up text colour, windowText, as its background.
    EXPECT_EQ(m.lblCounter1.BackColor, tk::colours::windowText);
    // A text colour equal to the background masks every counter; the mask button then gives the
    // window's background, which changes nothing to be seen.
    h.colourDialog().choose(yellow);
    h.click(m.cmdBackCol);
    h.colourDialog().choose(yellow);
    h.click(m.cmdFontCol);
    EXPECT_TRUE(masked(m.lblCounter1));
    EXPECT_TRUE(masked(m.lblCounter2));
    h.click(m.cmdMaskC1);
    // The mask uses the window's background, yellow, which equals the text colour. The counter was
    // already masked, so nothing visible changes.
    EXPECT_EQ(m.lblCounter1.BackColor, yellow);
    EXPECT_TRUE(masked(m.lblCounter1));
}

struct ToolbarCase {
    int clicks;
    ToolbarEdge position;
    tk::Align edge;
};

TEST_F(Display, MoveToolbarGoesTopRightLeftAndBack)
{
    frmMain& m = start();
    const float labelLeft = m.lblCounter1.Left, labelWidth = m.lblCounter1.Width;
    // Each click moves the toolbar on from Top to Right, to Left and back to Top. The toolbar is
    // 655 twips thick and runs the full length of its edge.
    const ToolbarCase cases[] = {
        {0, ToolbarEdge::Top, tk::Align::Top},
        {1, ToolbarEdge::Right, tk::Align::Right},
        {1, ToolbarEdge::Left, tk::Align::Left},
        {1, ToolbarEdge::Top, tk::Align::Top}};
    for (const ToolbarCase& c : cases) {
        for (int i = 0; i < c.clicks; ++i)
            ASSERT_TRUE(h.click(m.cmdToolbar));
        EXPECT_EQ(p.toolbarPosition, c.position);
        EXPECT_EQ(m.Picture1.align, c.edge);
        const bool top = c.edge == tk::Align::Top;
        EXPECT_EQ(m.Picture1.Left, c.edge == tk::Align::Right ? m.ScaleWidth() - 655 : 0) << int(c.position);
        EXPECT_EQ(m.Picture1.Top, 0) << int(c.position);
        EXPECT_EQ(m.Picture1.Width, top ? m.ScaleWidth() : 655) << int(c.position);
        EXPECT_EQ(m.Picture1.Height, top ? 655 : m.ScaleHeight()) << int(c.position);
        // Buttons sit 600 twips apart by slot. They run along the toolbar at the top and down it
        // at the sides.
        for (const frmMain::ToolbarSlot& s : m.toolbarSlots()) {
            EXPECT_EQ(s.button->Left, top ? 600.0f * float(s.slot) : 0) << s.button->name();
            EXPECT_EQ(s.button->Top, top ? 0 : 600.0f * float(s.slot)) << s.button->name();
        }
        EXPECT_TRUE(m.cmdStart.hasFocus());
        EXPECT_EQ(m.lblCounter1.Left, labelLeft) << "the counters stay where they are";
        EXPECT_EQ(m.lblCounter1.Width, labelWidth);
    }
    // A docked toolbar follows the window's size.
    h.click(m.cmdToolbar);
    ASSERT_TRUE(h.resize(m, 9000, 6000));
    EXPECT_EQ(m.Picture1.Left, 9000 - 655);
    EXPECT_EQ(m.Picture1.Height, 6000);
}

TEST_F(Display, WithOneCounterTheMaskSlotsBesideHideShowCounterStayEmpty)
{
    frmMain& m = start();
    std::vector<int> shownSlots;
    for (const frmMain::ToolbarSlot& s : m.toolbarSlots())
        if (s.button->Visible)
            shownSlots.push_back(s.slot);
    // With one counter slots 4 and 6 stay empty. cmdMaskC1 sits in slot 5, at 5 · 600 = 3000
    // twips.
    EXPECT_EQ(shownSlots, (std::vector<int>{0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(m.cmdMaskC1.Left, 3000);
}

}  // namespace
}  // namespace rondelo
