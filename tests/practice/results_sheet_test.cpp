// The results sheet: its place, its text, its text size buttons, its resize and its close box.
#include <gtest/gtest.h>

#include "menus/yearmenu.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "tests/practice/pupil_at_practice.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

// Checks the results sheet that opens when a pupil finishes a five-question set right at the first
// try. It covers where the first sheet stands and what it shows, how closing it stores its place
// and text size for the next sheet, and how a stored place too big for the screen is pulled onto
// it. It also covers the text size buttons and how resizing fits the text box. Every test reaches
// a visible sheet through finishFiveRightFirstTime on a freshly started program watched by a
// headless face.
class ResultsSheetTest : public ::testing::Test {
protected:
    // p is declared before h, so it is built first and h can bind to it; startUp runs in the body
    // once both exist.
    ResultsSheetTest() : h(p) { testing::startUp(p); }

    Pelorin p;
    tk::testing::Headless h;
};

TEST_F(ResultsSheetTest, FirstSheetTakesItsPlaceFromThePracticeWindow)
{
    Form1& w = p.win<Form1>();
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.Enabled());
    ASSERT_TRUE(sheet.Visible());
    // The first sheet is inset from the practice window by 400 on each side and 200 above and
    // below: a window 9000 wide at left 1000 gives a sheet 8200 wide at left 1400.
    EXPECT_EQ(sheet.Width(), w.Width() - 800);
    EXPECT_EQ(sheet.Height(), w.Height() - 400);
    EXPECT_EQ(sheet.Top(), w.Top() + 200);
    EXPECT_EQ(sheet.Left(), w.Left() + 400);
    EXPECT_EQ(sheet.Text1.font.size, 16);
    EXPECT_TRUE(p.placement.set);
    EXPECT_EQ(sheet.Caption, "Results");
    EXPECT_TRUE(sheet.Text1.Locked && sheet.Text1.MultiLine);
    EXPECT_TRUE(sheet.cmdPrintResults.Enabled && sheet.cmdCertificate.Enabled && sheet.cmdSaveResults.Enabled);
    // The first 37 characters are exactly the name line, a blank, the objective with a full stop
    // and another blank, each indented five spaces and ended by CR LF.
    EXPECT_EQ(sheet.Text1.Text.substr(0, 37), "     Anna Smith\r\n\r\n     Subtract.\r\n\r\n");
    EXPECT_NE(sheet.Text1.Text.find("        11 - 1 = 10\r\n"), std::string::npos);
    EXPECT_EQ(sheet.finishMinuteText, "00");  // the virtual clock stands at 10:00
    // The text box follows the window from the first show.
    EXPECT_EQ(sheet.Text1.Width, sheet.ScaleWidth());
    // The text box leaves 650 of the client height free, while the picture strip spans the full
    // client width.
    EXPECT_EQ(sheet.Text1.Height, sheet.ScaleHeight() - 650);
    EXPECT_EQ(sheet.Picture1.Width, sheet.ScaleWidth());
}

TEST_F(ResultsSheetTest, ClosingStoresThePlaceForTheNextSheet)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    sheet.Move(1000, 500, 700, 900);
    // A fractional size is stored as the whole number 20, which the next sheet's text box takes
    // back.
    sheet.Text1.font.size = 20.25f;
    // The year menu stays disabled while a sheet is open and comes back on close.
    EXPECT_FALSE(p.instance<frmY2menu>().Enabled());
    ASSERT_TRUE(h.close(sheet));
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());
    EXPECT_EQ(p.placement.width, 700);
    EXPECT_EQ(p.placement.resultsFontSize, 20);

    frmList& next = testing::finishFiveRightFirstTime(p);
    EXPECT_EQ(next.Left(), 1000);
    EXPECT_EQ(next.Top(), 500);
    EXPECT_EQ(next.Width(), 700);
    EXPECT_EQ(next.Height(), 900);
    EXPECT_EQ(next.Text1.font.size, 20);
}

TEST_F(ResultsSheetTest, APlaceFromALargerScreenIsKeptOnThisOne)
{
    p.placement.set = true;
    p.placement.left = 40000;
    p.placement.top = -300;
    p.placement.width = 50000;
    p.placement.height = 6000;
    p.placement.resultsFontSize = 16;
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    // The stored width of 50000 is cut to the screen's width and the left edge of 40000 goes to 0;
    // the top of -300 comes up to 0 while the height of 6000 is kept.
    EXPECT_EQ(sheet.Width(), p.screenWidth());
    EXPECT_EQ(sheet.Left(), 0);
    EXPECT_EQ(sheet.Top(), 0);
    EXPECT_EQ(sheet.Height(), 6000);
}

TEST_F(ResultsSheetTest, TextSizeButtons)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    // Each click takes 4 off the size, from 16 to 12 to 8, and a click at 8 leaves it there.
    for (float expected : {12.0f, 8.0f, 8.0f}) {
        ASSERT_TRUE(h.click(sheet.cmdList1FontDec));
        EXPECT_EQ(sheet.Text1.font.size, expected);
    }
    sheet.Text1.font.size = 80;
    // Upward the step is also 4, from 80 to 84, and 84 is the top: another click changes nothing.
    for (float expected : {84.0f, 84.0f}) {
        ASSERT_TRUE(h.click(sheet.cmdList1FontInc));
        EXPECT_EQ(sheet.Text1.font.size, expected);
    }
}

TEST_F(ResultsSheetTest, ResizeFitsTheTextBoxAndAWindowTooLowChangesNothing)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    ASSERT_TRUE(h.resize(sheet, 6000, 4000));
    EXPECT_EQ(sheet.Text1.Width, 6000);
    EXPECT_EQ(sheet.Text1.Height, 3350);
    EXPECT_EQ(sheet.Picture1.Width, 6000);
    EXPECT_EQ(sheet.Text1.Top, 720);
    // A height of 600 is too low, so the whole resize is ignored, the new width included.
    ASSERT_TRUE(h.resize(sheet, 5000, 600));
    EXPECT_EQ(sheet.Text1.Width, 6000);
    EXPECT_EQ(sheet.Text1.Height, 3350);
}

TEST_F(ResultsSheetTest, AMinimisedOrFlatSheetChangesNoSizeAndSaysNothing)
{
    frmList& sheet = testing::finishFiveRightFirstTime(p);
    const std::size_t boxes = h.msgBoxLog().size();
    const auto sizes = [&] { return std::vector<float>{sheet.Text1.Width, sheet.Text1.Height, sheet.Picture1.Width}; };
    const std::vector<float> fitted{6000, 3350, 6000};
    ASSERT_TRUE(h.resize(sheet, 6000, 4000));
    ASSERT_EQ(sizes(), fitted);
    // A height of zero, as a flattened window has, leaves the fitted sizes alone.
    ASSERT_TRUE(h.resize(sheet, 3000, 0));
    EXPECT_EQ(sizes(), fitted);
    ASSERT_TRUE(h.resize(sheet, 6000, 4000));
    // The sheet has no minimise box for the user; minimised all the same (with its owner), it keeps
    // its sizes.
    EXPECT_FALSE(p.userWindowState(sheet, tk::WindowState::Minimized));
    p.run([&] { sheet.setWindowState(tk::WindowState::Minimized); });
    EXPECT_EQ(sizes(), fitted);
    EXPECT_EQ(h.msgBoxLog().size(), boxes);
}

}  // namespace
}  // namespace pelorin
