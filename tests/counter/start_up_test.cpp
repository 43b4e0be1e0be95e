// rondelo's start-up and main window on the headless face.
#include <gtest/gtest.h>

#include "counter/frmCountTitle.h"
#include "counter/frmMain.h"
#include "tests/counter/rondelo_test.h"

namespace rondelo {
namespace {

using StartUp = testing::RondeloTest;

TEST_F(StartUp, TheTitleStaysForJustOverFourSecondsThenTheMainWindowShows)
{
    const std::int64_t before = h.clock().milliseconds();
    frmMain& main = p.win<frmMain>();
    EXPECT_EQ(h.clock().milliseconds() - before, 4001);  // the first tick past four seconds

    const auto& paints = h.paints();
    ASSERT_GE(paints.size(), 2u);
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
}

}  // namespace
}  // namespace rondelo
