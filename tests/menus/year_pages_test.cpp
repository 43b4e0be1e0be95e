/*
 * Tests the year menu pages from four sides: each page's layout inside its scroll container, the
 * way from the main menu through a year's pages and back, the functions that enable, disable and
 * open pages by the menu position, and the scrolling of a page's content. Most tests build a fresh
 * program and headless harness and enter a pupil through the New User dialogs. They then act only
 * through clicks, close boxes, resizes and scroll requests. Sizes are compared at 15 units per
 * pixel, the factor the scrolling fixture uses to turn pixels into control sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "menus/yearmenu.h"
#include "tests/menus/pupil.h"

namespace pelorin {
namespace {

using tk::ScrollBar;
using tk::ScrollRequest;

// userScroll takes the request code as an int.
int code(ScrollRequest r) { return int(r); }

// The expected number of objective rows for the page frame of this name.
struct PageCount {
    const char* name;
    std::size_t rows;
};
// Year 1 has one page, Year 3 three and every other year two; the walk test counts the same pages.
const PageCount pageCounts[] = {
    {"frmY1menu", 23}, {"frmY2menu", 22}, {"frmY2Bmenu", 21}, {"frmY3menu", 20}, {"frmY3Bmenu", 20}, {"frmY3Cmenu", 11},
    {"frmY4menu", 22}, {"frmY4Bmenu", 23}, {"frmY5menu", 20}, {"frmY5Bmenu", 19}, {"frmY6menu", 11}, {"frmY6Bmenu", 19},
};

class EveryPage : public ::testing::TestWithParam<PageCount> {};

TEST_P(EveryPage, ListsItsObjectivesBetweenItsLinksInsideTheScrollContainer)
{
    Pelorin p;
    tk::testing::Headless h{p};
    // Looks the frame data up by name, so each name in the table must be among pageFrames.
    const PageFrame& frame = *std::find_if(pageFrames().begin(), pageFrames().end(),
                                           [&](const PageFrame& f) { return std::string(f.name) == GetParam().name; });
    YearMenuPage& page = *yearMenuPage(p, frame.year, frame.page);
    // Loads the page without showing it, so the layout can be read directly.
    page.ensureLoaded();
    EXPECT_EQ(page.name(), frame.name);
    EXPECT_EQ(page.Caption, frame.caption);
    EXPECT_EQ(page.windowState(), tk::WindowState::Maximized);

    const auto& labels = page.objectiveLabels();
    ASSERT_EQ(labels.size(), GetParam().rows);
    std::set<std::string> names;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Labels follow the page's row table in order, each with that row's label name and
        // caption.
        EXPECT_EQ(labels[i]->name(), page.rows()[i].label);
        EXPECT_EQ(labels[i]->Caption, page.rows()[i].caption);
        EXPECT_EQ(labels[i]->Left, 120);
        EXPECT_EQ(labels[i]->ForeColor, 0x00FFFF80u);
        EXPECT_EQ(labels[i]->mousePointer, tk::MousePointer::PointingHand);
        names.insert(labels[i]->name());
    }
    // A duplicate label name would leave the set smaller than the label count.
    EXPECT_EQ(names.size(), labels.size());
    EXPECT_EQ(labels.front()->Top, 720);

    // The rows, 480 apart, make room for the middle back row, and the bottom row stands below the last.
    EXPECT_EQ(labels.back()->Top + 600, frame.bottomRowTop);
    // The bottom row's image and back label share the bottom row top.
    EXPECT_EQ(page.Image2.Top, frame.bottomRowTop);
    EXPECT_EQ(page.lblBack2.Top, frame.bottomRowTop);
    // A page with a middle back row places it 600 below the objective label before it and 600
    // above the one after it. A page without one has neither the label nor Image3.
    if (frame.middleRowTop > 0) {
        ASSERT_TRUE(page.middleBack);
        EXPECT_EQ(page.middleBack->name(), frame.year == 1 ? "Label23" : "Label25");
        EXPECT_EQ(labels[std::size_t(frame.middleRowAfter) - 1]->Top + 600, frame.middleRowTop);
        EXPECT_EQ(labels[std::size_t(frame.middleRowAfter)]->Top, frame.middleRowTop + 600);
        EXPECT_EQ(page.Image3->Top, frame.middleRowTop);
    } else {
        EXPECT_FALSE(page.middleBack);
        EXPECT_FALSE(page.Image3);
    }
    // Only a frame with a more caption gets a More link.
    EXPECT_EQ(bool(page.lblMore), frame.moreCaption != nullptr);

    // Everything stands in the scroll container, which reaches just past the width label and the
    // bottom row.
    for (tk::Control* c : page.controls()) {
        if (c != &page.picClient) {
            // Every control other than the scroll container itself sits inside it, so moving the
            // container moves the whole page.
            EXPECT_EQ(c->Container, &page.picClient) << c->name();
        }
    }
    const tk::Label& widthLabel = *page.objectiveLabel(frame.widthLabel);
    for (const auto& label : labels)
        EXPECT_LE(label->Left + label->Width, widthLabel.Left + widthLabel.Width) << label->name();
    // The container reaches 2 pixels past the right edge of the width label, and no objective
    // label passes that edge.
    EXPECT_EQ(page.picClient.Width, widthLabel.Left + widthLabel.Width + 2 * 15);
    // The height is the bottom row top, plus 450, plus 40 pixels (600 units).
    EXPECT_EQ(page.picClient.Height, frame.bottomRowTop + 450 + 40 * 15);
    EXPECT_FALSE(page.picClient.BorderVisible);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(pageCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the way through a year's pages ---

class YearWalk : public ::testing::TestWithParam<int> {};

TEST_P(YearWalk, TheYearLabelOpensPageOneTheLinksPageOnAndBackReturnsToTheMenu)
{
    const int year = GetParam();
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});

    // The N-th entry of yearLabels opens year N. The click records the year and page 1 in p.menu
    // and disables the main menu.
    ASSERT_TRUE(h.click(*menu.yearLabels()[std::size_t(year) - 1]));
    EXPECT_EQ(p.menu.menuYear, year);
    EXPECT_EQ(p.menu.menuPage, 1);
    EXPECT_FALSE(menu.Enabled());
    EXPECT_FALSE(h.click(menu.cmdUser));  // the menu takes nothing while a page is open

    YearMenuPage* page = yearMenuPage(p, year, 1);
    ASSERT_TRUE(page->Visible());
    EXPECT_TRUE(page->Enabled());
    int pages = 1;
    // Follows the More links to the end. It clicks the label when the count is odd and the image
    // when it is even, so both links get used. Each step hides the page it leaves, keeps that page
    // loaded and shows the next one.
    while (page->lblMore) {
        EXPECT_EQ(page->lblMore->Caption, page->frame().moreCaption);
        ASSERT_TRUE(h.click(pages % 2 ? *page->lblMore : static_cast<tk::Control&>(*page->imgMore)));
        ++pages;
        EXPECT_EQ(p.menu.menuPage, pages);
        EXPECT_EQ(p.menu.menuYear, year);
        EXPECT_FALSE(page->Visible());
        EXPECT_TRUE(page->loaded());
        page = yearMenuPage(p, year, pages);
        ASSERT_TRUE(page->Visible());
    }
    // Year 1 stops at one page, Year 3 at three and the other years at two, as in the page count
    // table.
    EXPECT_EQ(pages, year == 1 ? 1 : year == 3 ? 3 : 2);

    ASSERT_TRUE(h.click(page->lblBack));
    EXPECT_TRUE(menu.Enabled());
    // Back unloads every page of the year, not only the one showing.
    for (int k = 1; k <= pages; ++k)
        EXPECT_FALSE(yearMenuPage(p, year, k)->loaded()) << k;
    EXPECT_EQ(p.menu.menuPage, pages);  // kept until the next year label
}

INSTANTIATE_TEST_SUITE_P(Years, YearWalk, ::testing::Range(1, 7),
                         [](const auto& info) { return "Year" + std::to_string(info.param); });

TEST(YearPages, EveryBackLinkOfAPageUnloadsTheYearsPagesAndEnablesTheMenu)
{
    // Each back link of the second Year 2 page is tried in a fresh program, and each must unload
    // both Year 2 pages and enable the menu.
    for (const char* link : {"Image1", "lblBack", "Image2", "lblBack2", "Image3", "Label25"}) {
        Pelorin p;
        tk::testing::Headless h{p};
        frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});
        h.click(menu.lblY2);
        h.click(*p.instance<frmY2menu>().lblMore);
        frmY2Bmenu& second = p.instance<frmY2Bmenu>();
        ASSERT_TRUE(h.click(*second.control(link))) << link;
        EXPECT_TRUE(menu.Enabled()) << link;
        EXPECT_FALSE(p.isLoaded<frmY2menu>()) << link;
        EXPECT_FALSE(p.isLoaded<frmY2Bmenu>()) << link;
    }
}

TEST(YearPages, TheCloseBoxOfALaterPageUnloadsTheEarlierPagesToo)
{
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});
    h.click(menu.lblY3);
    h.click(*p.instance<frmY3menu>().lblMore);
    h.click(*p.instance<frmY3Bmenu>().imgMore);
    EXPECT_EQ(p.menu.menuPage, 3);
    // Closing page three also unloads pages one and two and enables the menu.
    ASSERT_TRUE(h.close(p.instance<frmY3Cmenu>()));
    EXPECT_TRUE(menu.Enabled());
    EXPECT_FALSE(p.isLoaded<frmY3menu>());
    EXPECT_FALSE(p.isLoaded<frmY3Bmenu>());
    EXPECT_FALSE(p.isLoaded<frmY3Cmenu>());

    h.click(menu.lblY6);
    // A year label resets menuPage to 1, though the Year 3 walk left it at 3.
    EXPECT_EQ(p.menu.menuPage, 1);
    // Year 6's first page is left through its image rather than its label.
    h.click(*p.instance<frmY6menu>().imgMore);
    ASSERT_TRUE(h.close(p.instance<frmY6Bmenu>()));
    EXPECT_FALSE(p.isLoaded<frmY6menu>());
    EXPECT_TRUE(menu.Enabled());
}

TEST(YearPages, ADisabledPageTakesNoClicksAndCannotBeClosed)
{
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});
    h.click(menu.lblY1);
    frmY1menu& page = p.instance<frmY1menu>();
    // disablefirstmenupage acts on page one of the year held in p.menu, so the year is set before
    // the call.
    p.menu.menuYear = 1;
    disablefirstmenupage(p, menu);
    EXPECT_FALSE(page.Enabled());
    // A disabled page refuses both clicks and its close box, and stays loaded.
    EXPECT_FALSE(h.click(page.lblBack));
    EXPECT_FALSE(h.close(page));
    EXPECT_TRUE(page.loaded());
    // enablemenupage finds the page again from the menu position, year 1 page 1.
    enablemenupage(p);
    EXPECT_TRUE(page.Enabled());
}

// A menu position and the one page name enablemenupage should enable for it.
struct EnableCase {
    int year, page;
    const char* enabled;  // nullptr: none
};
// Year 1 sends pages 2 and 3 to its only page, while Years 2 and 6 enable nothing for page 3.
// Years 0 and 7 and pages 0 and 4 are out of range and enable nothing.
const EnableCase enableCases[] = {
    {1, 1, "frmY1menu"},  {1, 2, "frmY1menu"},  {1, 3, "frmY1menu"},  {2, 1, "frmY2menu"}, {2, 2, "frmY2Bmenu"},
    {2, 3, nullptr},      {3, 1, "frmY3menu"},  {3, 2, "frmY3Bmenu"}, {3, 3, "frmY3Cmenu"}, {4, 1, "frmY4menu"},
    {4, 2, "frmY4Bmenu"}, {5, 1, "frmY5menu"},  {5, 2, "frmY5Bmenu"}, {6, 1, "frmY6menu"}, {6, 2, "frmY6Bmenu"},
    {6, 3, nullptr},      {0, 1, nullptr},      {7, 1, nullptr},      {3, 0, nullptr},     {3, 4, nullptr},
};

TEST(YearPages, EnableMenuPageEnablesOnlyThePageNamedByTheMenuPosition)
{
    for (const EnableCase& c : enableCases) {
        Pelorin p;
        tk::testing::Headless h{p};
        // Every page starts disabled, so only the call under test can enable one.
        for (const PageFrame& f : pageFrames())
            yearMenuPage(p, f.year, f.page)->setEnabled(false);
        p.menu.menuYear = std::int16_t(c.year);
        p.menu.menuPage = std::int16_t(c.page);
        enablemenupage(p);
        for (const PageFrame& f : pageFrames())
            EXPECT_EQ(yearMenuPage(p, f.year, f.page)->Enabled(), c.enabled && std::string(c.enabled) == f.name)
                << c.year << "/" << c.page << " " << f.name;
    }
}

TEST(YearPages, DisableFirstMenuPageDisablesPageOneWhateverThePage)
{
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});
    h.click(menu.lblY4);
    h.click(*p.instance<frmY4menu>().lblMore);
    // Even when given the second page, it disables Year 4's first page, which the walk had already
    // hidden, and leaves the second page enabled.
    disablefirstmenupage(p, p.instance<frmY4Bmenu>());
    EXPECT_FALSE(p.instance<frmY4menu>().Enabled());
    EXPECT_TRUE(p.instance<frmY4Bmenu>().Enabled());
    EXPECT_FALSE(p.instance<frmY4menu>().Visible());
}

TEST(YearPages, OpenFirstPageShowsTheYearsFirstPage)
{
    for (int year = 1; year <= 6; ++year) {
        Pelorin p;
        tk::testing::Headless h{p};
        // openfirstpage works without a pupil and without the main menu.
        openfirstpage(p, year);
        YearMenuPage* page = yearMenuPage(p, year, 1);
        EXPECT_TRUE(page->Visible()) << year;
        EXPECT_FALSE(page->isModal());
        EXPECT_EQ(p.windows().size(), 1u) << year;  // nothing else was touched
    }
}

// --- scrolling ---

class PageScrolling : public ::testing::Test {
protected:
    Pelorin p;
    tk::testing::Headless h{p};
    // Year 1's page, which has 23 rows, the most in the page count table.
    frmY1menu& page = p.instance<frmY1menu>();

    // A restored page whose content is `overPixels` taller than its inner height of `visiblePixels`,
    // and narrow enough to need no horizontal bar.
    void sizePage(int visiblePixels, int overPixels)
    {
        page.Show();
        // Takes the page out of its maximised state before the resize.
        ASSERT_TRUE(p.userWindowState(page, tk::WindowState::Normal));
        page.picClient.Height = float(visiblePixels + overPixels) * 15;
        // The extra 100 pixels of width keep the horizontal bar away. The height is only the
        // visible part, which leaves overPixels hidden.
        ASSERT_TRUE(h.resize(page, page.picClient.Width + 100 * 15, float(visiblePixels) * 15));
    }
    // The vertical bar's value, which is also the content offset in pixels.
    int value() { return page.m_cScroll->Value(cScrollBars::efsVertical); }
};

TEST_F(PageScrolling, OnAScreenWhereThePageFitsBothBarsStayHidden)
{
    // Year 3's third page has 11 rows and fits the maximised screen, so neither bar shows and the
    // content stays at the origin.
    frmY3Cmenu& small = p.instance<frmY3Cmenu>();
    small.Show();
    EXPECT_FALSE(small.scrollBars().shown(ScrollBar::Vertical));
    EXPECT_FALSE(small.scrollBars().shown(ScrollBar::Horizontal));
    EXPECT_EQ(small.picClient.Top, 0);
    EXPECT_EQ(small.picClient.Left, 0);
}

TEST_F(PageScrolling, ATallPageGetsAVerticalBarOverTheContentThatDoesNotFit)
{
    // The maximised Year 1 page on a 768-pixel screen.
    page.Show();
    // The excess height in pixels becomes the vertical Max, so a value of Max brings the bottom
    // edge into view.
    const int over = int(page.picClient.Height - page.ScaleHeight()) / 15;
    ASSERT_GT(over, 0);
    EXPECT_TRUE(page.scrollBars().shown(ScrollBar::Vertical));
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsVertical), over);
    EXPECT_EQ(page.m_cScroll->Min(cScrollBars::efsVertical), 0);
    EXPECT_EQ(value(), 0);
}

TEST_F(PageScrolling, ArrowsMoveOnePixelAndStopAtTheEnds)
{
    sizePage(600, 1300);
    // With 1300 pixels over and 600 showing, one page click moves 433.
    EXPECT_EQ(page.m_cScroll->LargeChange(cScrollBars::efsVertical), 433);  // k = 2
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsVertical), 1300);
    EXPECT_TRUE(page.m_cScroll->Visible(cScrollBars::efsVertical));
    EXPECT_FALSE(page.scrollBars().shown(ScrollBar::Horizontal));

    // LineUp at 0 is accepted but leaves the value at 0.
    ASSERT_TRUE(h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::LineUp)));
    EXPECT_EQ(value(), 0);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::LineDown));
    EXPECT_EQ(value(), 1);
    // Each pixel of value moves the content up by 15 units.
    EXPECT_EQ(page.picClient.Top, -15);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::Bottom));
    EXPECT_EQ(value(), 1300);
    EXPECT_EQ(page.picClient.Top, -1300 * 15);
    // At Max a LineDown stays at 1300.
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::LineDown));
    EXPECT_EQ(value(), 1300);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::Top));
    EXPECT_EQ(value(), 0);
    EXPECT_EQ(page.picClient.Top, 0);
}

TEST_F(PageScrolling, PagingAndDraggingCanReachOnePastMaxWhereArrowsStopAtMax)
{
    sizePage(600, 1300);
    // One PageDown gives 433. Three more would give 1732, which is cut to 1301, one past Max.
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageDown));
    EXPECT_EQ(value(), 433);
    for (int i = 0; i < 3; ++i)
        h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageDown));
    EXPECT_EQ(value(), 1301);
    EXPECT_EQ(page.picClient.Top, -1301 * 15);
    // A LineDown from 1301 pulls the value back to Max.
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::LineDown));
    EXPECT_EQ(value(), 1300);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::ThumbTrack), 700);
    EXPECT_EQ(value(), 700);
    EXPECT_EQ(page.picClient.Top, -700 * 15);
    // A drag past the end also stops at 1301.
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::ThumbTrack), 5000);
    EXPECT_EQ(value(), 1301);
    // From 1301, three PageUps give 2 and the fourth stops at 0.
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageUp));
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageUp));
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageUp));
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageUp));
    EXPECT_EQ(value(), 0);
}

TEST_F(PageScrolling, ASmallOverflowIsOnePageClickToTheEnd)
{
    sizePage(600, 266);
    // When the overflow is small, the page step equals it: 266.
    EXPECT_EQ(page.m_cScroll->LargeChange(cScrollBars::efsVertical), 266);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageDown));
    EXPECT_EQ(value(), 266);
    EXPECT_EQ(page.picClient.Top, -266 * 15);
}

TEST_F(PageScrolling, HidingABarKeepsTheOffsetUntilItsNextChange)
{
    sizePage(600, 1300);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::PageDown));
    ASSERT_EQ(page.picClient.Top, -433 * 15);
    // One pixel more height than the content hides the bar but leaves picClient where it was.
    ASSERT_TRUE(h.resize(page, page.picClient.Width + 100 * 15, page.picClient.Height + 15));
    EXPECT_FALSE(page.scrollBars().shown(ScrollBar::Vertical));
    EXPECT_EQ(page.picClient.Top, -433 * 15);
    EXPECT_FALSE(h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::Top)));  // no bar to use
    page.m_cScroll->setValue(cScrollBars::efsVertical, 0);  // a Change of the hidden bar
    // Only that Change puts both Top and Left back to 0.
    EXPECT_EQ(page.picClient.Top, 0);
    EXPECT_EQ(page.picClient.Left, 0);
}

TEST_F(PageScrolling, MinimisingOrAZeroHeightLeavesTheBarsAsTheyAre)
{
    sizePage(600, 1300);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::LineDown));
    // Minimising keeps the bar shown with its Max and its value.
    ASSERT_TRUE(p.userWindowState(page, tk::WindowState::Minimized));
    EXPECT_TRUE(page.scrollBars().shown(ScrollBar::Vertical));
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsVertical), 1300);
    EXPECT_EQ(value(), 1);
    ASSERT_TRUE(p.userWindowState(page, tk::WindowState::Normal));
    // A zero inner height likewise changes nothing.
    ASSERT_TRUE(h.resize(page, page.picClient.Width + 100 * 15, 0));
    EXPECT_TRUE(page.scrollBars().shown(ScrollBar::Vertical));
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsVertical), 1300);
}

TEST_F(PageScrolling, AZeroHeightEndsTheResizeBeforeTheHorizontalBar)
{
    page.Show();
    ASSERT_TRUE(p.userWindowState(page, tk::WindowState::Normal));
    // At 300 by 300 pixels the page needs both bars.
    ASSERT_TRUE(h.resize(page, 300 * 15, 300 * 15));
    ASSERT_TRUE(page.scrollBars().shown(ScrollBar::Horizontal));
    const int overH = page.m_cScroll->Max(cScrollBars::efsHorizontal);
    // Wide enough for the whole page, but no height at all: the vertical bar's sums fail first, so
    // the horizontal bar keeps what it had.
    ASSERT_TRUE(h.resize(page, page.picClient.Width + 100 * 15, 0));
    EXPECT_TRUE(page.scrollBars().shown(ScrollBar::Horizontal));
    EXPECT_TRUE(page.m_cScroll->Visible(cScrollBars::efsHorizontal));
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsHorizontal), overH);
}

TEST_F(PageScrolling, ANarrowPageGetsBothBarsEachTakingRoomFromTheOther)
{
    page.Show();
    ASSERT_TRUE(p.userWindowState(page, tk::WindowState::Normal));
    ASSERT_TRUE(h.resize(page, 300 * 15, 300 * 15));
    EXPECT_TRUE(page.scrollBars().shown(ScrollBar::Vertical));
    EXPECT_TRUE(page.scrollBars().shown(ScrollBar::Horizontal));
    // Each bar takes 17 pixels, leaving 300 - 17 = 283 pixels inside in each direction.
    EXPECT_EQ(page.ScaleWidth(), (300 - 17) * 15);
    EXPECT_EQ(page.ScaleHeight(), (300 - 17) * 15);
    const int overH = int(page.picClient.Width - page.ScaleWidth()) / 15;
    const int overV = int(page.picClient.Height - page.ScaleHeight()) / 15;
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsHorizontal), overH);
    EXPECT_EQ(page.m_cScroll->Max(cScrollBars::efsVertical), overV);
    // A LineDown on the horizontal bar moves the content left by one pixel and leaves Top alone.
    h.userScroll(page, ScrollBar::Horizontal, code(ScrollRequest::LineDown));
    EXPECT_EQ(page.picClient.Left, -15);
    EXPECT_EQ(page.picClient.Top, 0);
}

TEST_F(PageScrolling, AnUnloadedPageTakesNoScrollRequestsAndComesBackAtTheTop)
{
    sizePage(600, 1300);
    h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::Bottom));
    // Unloading detaches the bars, so the next request is refused.
    ASSERT_TRUE(page.Unload());
    EXPECT_FALSE(page.scrollBars().attached());
    EXPECT_FALSE(h.userScroll(page, ScrollBar::Vertical, code(ScrollRequest::LineUp)));
    // Showing the page again reattaches the bars, with the content and the value back at the top.
    page.Show();
    EXPECT_EQ(page.picClient.Top, 0);
    EXPECT_EQ(value(), 0);
    EXPECT_TRUE(page.scrollBars().attached());
}

}  // namespace
}  // namespace pelorin
