/*
 * Checks cScrollBars against a bare headless window. The fixture shows the window, attaches the
 * bars, logs each Change and Scroll callback as a letter and a bar number, and sets up a vertical
 * bar with a page of 10 and a Max of 100. The tests then compare the object's stored properties
 * with the window's own scroll bar state. They also drive user scrolling through the harness to
 * see which callbacks fire and which requests are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/cScrollBars.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

using Bar = cScrollBars::eBar;

// A window that only counts Form_Resize calls, so a test can see when the room a bar takes is
// given back.
class Plain : public tk::Window {
public:
    explicit Plain(tk::Program& program) : tk::Window(program, "Plain") {}
    int resizes = 0;
    void Form_Resize() override { ++resizes; }
};

class ScrollBarsObject : public ::testing::Test {
protected:
    tk::Program program{"Test"};
    tk::testing::Headless h{program};
    Plain& window = program.instance<Plain>();
    cScrollBars bars;
    std::vector<std::pair<char, int>> events;  // ('C' or 'S', bar)

    void SetUp() override
    {
        window.Show();
        bars.Create(window);
        // Both callbacks get the bar by reference, and the vertical bar is logged as 1 in every
        // expectation below.
        bars.Change = [this](std::int32_t& bar) { events.push_back({'C', bar}); };
        bars.Scroll = [this](std::int32_t& bar) { events.push_back({'S', bar}); };
        bars.setLargeChange(Bar::efsVertical, 10);
        bars.setMax(Bar::efsVertical, 100);
        bars.setVisible(Bar::efsVertical, true);
        // Drops whatever the setup calls raised, so each test starts with an empty log.
        events.clear();
    }
};

TEST_F(ScrollBarsObject, StartsWithItsInitialValues)
{
    cScrollBars fresh;
    EXPECT_EQ(fresh.Orientation(), cScrollBars::efsoBoth);
    EXPECT_EQ(fresh.Style(), cScrollBars::efsRegular);
    EXPECT_EQ(fresh.SmallChange(Bar::efsHorizontal), 1);
    EXPECT_EQ(fresh.SmallChange(Bar::efsVertical), 1);
    EXPECT_FALSE(fresh.Enabled(Bar::efsVertical));
    EXPECT_FALSE(fresh.Visible(Bar::efsVertical));
    EXPECT_FALSE(fresh.attached());
    EXPECT_FALSE(bars.CanBeFlat());  // this platform has no flat bars
    // The flat style is refused while CanBeFlat is false, so Style stays regular.
    bars.setStyle(cScrollBars::efsFlat);
    EXPECT_EQ(bars.Style(), cScrollBars::efsRegular);
}

TEST_F(ScrollBarsObject, KeepsMaxAboveThePageAndRaisesChangeOnlyForAMovedValue)
{
    EXPECT_EQ(bars.Max(Bar::efsVertical), 100);
    EXPECT_EQ(bars.LargeChange(Bar::efsVertical), 10);
    // The window's range is Max plus LargeChange: 100 + 10 gives 110.
    EXPECT_EQ(window.scrollBars().get(tk::ScrollBar::Vertical, tk::scrollmask::All).nMax, 110);

    bars.setValue(Bar::efsVertical, 0);  // the value it has
    EXPECT_TRUE(events.empty());
    bars.setValue(Bar::efsVertical, 60);
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'C', 1}}));
    bars.setMax(Bar::efsVertical, 80);  // the value still fits: nothing to report
    EXPECT_EQ(events.size(), 1u);
    bars.setMax(Bar::efsVertical, 40);  // the window system moves the value into the smaller range
    // With Max 40 the value lands on 41, one past Max. This is the same reach the page scrolling
    // tests show for paging and dragging, and this move does raise a Change.
    EXPECT_EQ(bars.Value(Bar::efsVertical), 41);
    EXPECT_EQ(events.size(), 2u);
    bars.setLargeChange(Bar::efsVertical, 20);  // Max stays, no event
    EXPECT_EQ(bars.Max(Bar::efsVertical), 40);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ScrollBarsObject, ADragIsReportedAsChangeAndTheReleaseRaisesNothing)
{
    // Each ThumbTrack that moves the value raises a Change rather than a Scroll. The ThumbPosition
    // at the same place and the EndScroll add no event, so the log holds two entries.
    h.userScroll(window, tk::ScrollBar::Vertical, int(tk::ScrollRequest::ThumbTrack), 30);
    h.userScroll(window, tk::ScrollBar::Vertical, int(tk::ScrollRequest::ThumbTrack), 31);
    h.userScroll(window, tk::ScrollBar::Vertical, int(tk::ScrollRequest::ThumbPosition), 31);
    h.userScroll(window, tk::ScrollBar::Vertical, int(tk::ScrollRequest::EndScroll), 31);
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'C', 1}, {'C', 1}}));
    EXPECT_EQ(bars.Value(Bar::efsVertical), 31);
}

TEST_F(ScrollBarsObject, HidingABarRaisesNothingAndKeepsItsRangeAndValue)
{
    bars.setValue(Bar::efsVertical, 7);
    events.clear();
    const int resizesBefore = window.resizes;
    const float inner = window.ScaleWidth();
    bars.setVisible(Bar::efsVertical, false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bars.Value(Bar::efsVertical), 7);
    EXPECT_EQ(bars.Max(Bar::efsVertical), 100);
    EXPECT_GT(window.ScaleWidth(), inner);  // the room the bar took is given back
    // Hiding gives back client width and raises exactly one Form_Resize.
    EXPECT_EQ(window.resizes, resizesBefore + 1);
    EXPECT_FALSE(bars.Visible(Bar::efsVertical));
}

TEST_F(ScrollBarsObject, EnabledAndOrientationAreStoredAndApplied)
{
    bars.setEnabled(Bar::efsHorizontal, true);
    EXPECT_TRUE(bars.Enabled(Bar::efsHorizontal));
    EXPECT_FALSE(bars.Enabled(Bar::efsVertical));
    bars.setOrientation(cScrollBars::efsoHorizontal);
    // The orientation decides which bars the window shows, without rewriting the stored Visible
    // flags.
    EXPECT_TRUE(window.scrollBars().shown(tk::ScrollBar::Horizontal));
    EXPECT_FALSE(window.scrollBars().shown(tk::ScrollBar::Vertical));
    EXPECT_TRUE(bars.Visible(Bar::efsVertical));  // the stored flags stay
}

TEST_F(ScrollBarsObject, DetachingOrReleasingStopsTheRequests)
{
    EXPECT_TRUE(window.scrollBars().attached());
    bars.detachWindow();
    EXPECT_FALSE(window.scrollBars().attached());
    // Once detached, the window refuses a user scroll request.
    EXPECT_FALSE(h.userScroll(window, tk::ScrollBar::Vertical, int(tk::ScrollRequest::LineDown)));
    {
        // A cScrollBars that goes out of scope detaches from its window.
        cScrollBars scoped;
        scoped.Create(window);
        EXPECT_TRUE(window.scrollBars().attached());
    }
    EXPECT_FALSE(window.scrollBars().attached());  // released, so detached
}

}  // namespace
}  // namespace pelorin
