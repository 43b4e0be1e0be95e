/*
 * Checks the toolkit's elapsed-seconds and short-date helpers, and its random source: draws must
 * stay in range, and reseeding must not repeat itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "toolkit/clock.h"
#include "toolkit/random.h"

namespace {

TEST(Clock, SecondsSinceCountsAcrossMidnight)
{
    EXPECT_DOUBLE_EQ(tk::secondsSince(100.0f, 102.5f), 2.5);
    // Counted across midnight: 86400 - 86399 + 1 = 2 seconds.
    EXPECT_DOUBLE_EQ(tk::secondsSince(86399.0f, 1.0f), 2.0);
    EXPECT_DOUBLE_EQ(tk::secondsSince(5.0f, 5.0f), 0.0);
}

TEST(Clock, ShortDateFollowsThePattern)
{
    // The default pattern pads the day and month to two digits and puts the day first.
    const tk::DateTime when{2006, 3, 7, 14, 5, 0};
    EXPECT_EQ(tk::shortDate(when), "07/03/2006");
    EXPECT_EQ(tk::shortDate(when, "d/M/yy"), "7/3/06");
    EXPECT_EQ(tk::shortDate(when, "yyyy-MM-dd"), "2006-03-07");
}

TEST(Random, RIsAlwaysBelowOneAndDrawsStayInTheirRange)
{
    tk::MixingRandom random;
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const double n = tk::drawBetween(3, 9, r);
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 9);
    }
    // The largest r still draws the maximum, never one past it.
    EXPECT_EQ(tk::drawBetween(1, 10, 16777215.0f / 16777216.0f), 10);
    EXPECT_EQ(tk::drawBetween(1, 10, 0.0f), 1);
    EXPECT_EQ(tk::drawBetween(-5, 5, 0.5f), 0);
}

TEST(Random, ReseedingWithAFrozenClockStillMovesOn)
{
    tk::MixingRandom random;
    std::set<float> seen;
    for (int i = 0; i < 50; ++i) {
        random.randomize(1234.5);  // the same clock reading every time
        seen.insert(random.next());
    }
    // More than 45 distinct values out of 50 shows that reseeding mixes in more than the clock
    // reading. The reading alone, the same every time, would give one value.
    EXPECT_GT(seen.size(), 45u);
}

}  // namespace
