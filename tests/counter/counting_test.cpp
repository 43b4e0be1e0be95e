// The counting engine on the virtual clock: what the counters show and when, the count limit, and
// runs whose numbers leave the range of a double.
#include <gtest/gtest.h>

#include <cfloat>

#include "counter/engine.h"
#include "tests/counter/rondelo_test.h"
#include "toolkit/numtext.h"

namespace rondelo {
namespace {

using Counting = testing::RondeloTest;
using testing::Shown;

// Drives rondelo's counting engine on the test classroom's virtual clock and checks what the
// counter labels show and when, where a run stops, and how the speed buttons and the close box act
// during a run. Each case sets its numbers, queues a pause, a stop or a close, then clicks Start.
// The click returns only once the run has ended, so the checks that follow read the finished
// session and the recorded paints. A count lands on the first tick past the speed, so at speed 1
// the counts come 1001 ticks apart. expectIdle holds what every finished run must leave: each
// idle-only button enabled and the focus on Start.
void expectIdle(frmMain& m)
{
    for (tk::CommandButton* b : m.idleOnlyButtons())
        EXPECT_TRUE(b->Enabled) << b->name();
    EXPECT_TRUE(m.cmdStart.hasFocus());
}

// One row of the per-second table; each pair is what counter 1 and counter 2 show at one paint,
// and an empty second text means counter 2 shows nothing during the run.
struct PerSecondCase {
    const char* name;
    bool twoCounters;
    std::vector<std::pair<std::string, std::string>> shown;  // counter 1 and counter 2, one a second
};

TEST_F(Counting, CountsComeOnePerSecondAndTwoCountersChangeTogether)
{
    const PerSecondCase cases[] = {
        // The defaults; a one-counter run leaves counter 2 alone.
        {"one counter", false, {{"0", ""}, {"1", ""}, {"2", ""}, {"3", ""}}},
        // First numbers 0 and 100, steps 2 and -5: both labels written before each paint.
        {"two counters", true, {{"0", "100"}, {"2", "95"}, {"4", "90"}, {"6", "85"}}},
    };
    for (const PerSecondCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        if (c.twoCounters)
            room.twoCounters(0, 2, 0, 100, -5, 0);
        // Clicked during the wait after count 3 (with two counters taken just after it): the
        // dialog opens when that wait ends.
        room.pauseAfter(3.5);
        room.choose(room.pauseDialog().cmdStopit);
        // Taken just before Start, so every time below is measured from the click.
        const std::int64_t t0 = room.now();
        const std::size_t firstPaint = room.paintsSoFar();
        ASSERT_TRUE(room.h.click(m.cmdStart));

        // The first number at once, then each count at the first tick past a second.
        std::vector<Shown> expected;
        // Count i is expected at t0 + 1001·i, so count 3 lands at t0 + 3003.
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            expected.push_back({t0 + std::int64_t(i) * 1001, c.shown[i].first, c.shown[i].second});
        EXPECT_EQ(room.shownFrom(firstPaint), expected) << c.name;
        // The pause is asked for at 3.5 s, inside the wait after count 3, and acted on only when
        // that wait ends: four waits of 1001 ticks put it at t0 + 4004.
        EXPECT_EQ(room.dialogActedAt, std::vector<std::int64_t>{t0 + 4004}) << c.name;

        const CounterSession& s = room.p.session;
        EXPECT_EQ(s.countsMade, 3) << c.name;
        // Index 0 holds the first number and index i the value after count i, so a run with three
        // counts fills indexes 0 to 3.
        for (std::size_t i = 0; i <= 3; ++i) {
            EXPECT_EQ(room.p.num(s.values1[i]), c.shown[i].first) << c.name;
            if (c.twoCounters) {
                EXPECT_EQ(room.p.num(s.values2[i]), c.shown[i].second) << c.name;
            }
        }
        expectIdle(m);
        EXPECT_TRUE(m.cmdStop.isDefault()) << "Stop stays the default button";
        EXPECT_FALSE(room.p.isLoaded<frmPaused>() || room.p.isLoaded<frmPaused2>()) << "Stop unloads the dialog";
    }
}

struct SequenceCase {
    const char* name;
    double first, step, change;
    std::vector<std::string> shown;
};

TEST_F(Counting, EachCountAddsTheStepInForceAndTheStepChangesAfterIt)
{
    // Each count adds the step in force, and only then does the step grow by the change. From 3
    // with step 2 and change 1: 3, 3+2=5, 5+3=8, 8+4=12. With step 0 and change 0.1 the first
    // count adds nothing and shows 0 again.
    const SequenceCase cases[] = {
        {"step change 0.1 from step 0", 0, 0, 0.1, {"0", "0", "0.1", "0.3", "0.6", "1"}},
        {"square numbers plus one", 1, 1, 2, {"1", "2", "5", "10", "17"}},
        {"from 3, step 2, change 1", 3, 2, 1, {"3", "5", "8", "12", "17", "23", "30"}},
        {"down through zero", 2, -0.5, 0, {"2", "1.5", "1", "0.5", "0", "-0.5"}},
    };
    for (const SequenceCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        room.p.settings.firstNumber1 = c.first;
        room.p.settings.firstStep1 = c.step;
        room.p.settings.stepChange1 = c.change;
        room.p.settings.speed = 0;
        // The first number is shown before any count, so a row of n shown values needs n−1 counts.
        const int counts = int(c.shown.size()) - 1;
        room.stopAfterCounts(counts);
        const std::size_t firstPaint = room.paintsSoFar();
        ASSERT_TRUE(room.h.click(m.cmdStart)) << c.name;
        EXPECT_EQ(room.counter1From(firstPaint), c.shown) << c.name;
        EXPECT_EQ(room.p.session.countsMade, counts) << c.name;
    }
}

// Adding 0.1 over and over in a double does not give exact tenths (0.1 + 0.1 + 0.1 is not 0.3),
// yet both the label and formatNumber must give each value with a single decimal.
TEST_F(Counting, CountingInTenthsNeverShowsALongFraction)
{
    frmMain& m = start();
    p.settings.firstStep1 = 0.1;
    p.settings.speed = 0;
    stopAfterCounts(100);
    const std::size_t firstPaint = paintsSoFar();
    ASSERT_TRUE(h.click(m.cmdStart));
    const std::vector<std::string> shown = counter1From(firstPaint);
    ASSERT_EQ(shown.size(), 101u);
    for (int k = 0; k <= 100; ++k) {
        // For k = 23 this builds "2" + ".3"; whole numbers such as k = 30 get no ".0".
        std::string expected = std::to_string(k / 10);
        if (k % 10)
            expected += "." + std::to_string(k % 10);
        EXPECT_EQ(shown[std::size_t(k)], expected) << k;
        EXPECT_EQ(tk::formatNumber(p.session.values1[std::size_t(k)]), expected) << k;
    }
}

TEST_F(Counting, ACountAppearsAtTheFirstTickPastTheSpeed)
{
    struct Case {
        float speed;
        std::int64_t ticksPerCount;
    };
    // A speed of s seconds waits s·1000 ticks and the count lands one tick later, so 0.25 gives
    // 251. Speed 0 still takes a single tick for each count.
    const Case cases[] = {{0, 1}, {0.1f, 101}, {0.25f, 251}, {1, 1001}, {2.5f, 2501}};
    for (const Case& c : cases) {
        testing::Classroom room;
        room.start();
        room.p.settings.speed = c.speed;
        // Three and a half waits let exactly three counts show after the first number.
        room.pauseAfter(3.5 * double(c.ticksPerCount) / 1000);
        room.choose(room.paused().cmdStopit);
        const std::vector<std::int64_t> expected = {0, c.ticksPerCount, 2 * c.ticksPerCount, 3 * c.ticksPerCount};
        EXPECT_EQ(room.startAndTimePaints(), expected) << "speed " << c.speed;
    }
}

TEST_F(Counting, TheRunEndsAfterCount100001WithTheLimitMessage)
{
    frmMain& m = start();
    p.settings.speed = 0;
    // With the default step 1, count 100001 reaches 5 + 100001 = 100006, and the run stops there
    // with the limit message.
    p.settings.firstNumber1 = 5;
    h.recordPaints = false;
    // The limit message box is answered OK. Otherwise it would be left waiting.
    h.answer(tk::MsgAnswer::Ok);
    ASSERT_TRUE(h.click(m.cmdStart));

    EXPECT_EQ(p.session.countsMade, 100001);
    EXPECT_EQ(p.session.values1[100001], 100006);
    EXPECT_EQ(m.lblCounter1.Caption, "100006");
    ASSERT_EQ(h.msgBoxLog().size(), 1u);
    const tk::MsgBoxRequest& box = h.msgBoxLog().back();
    EXPECT_EQ(box.prompt, "Rondelo has exceeded the maximum number of counts.");
    EXPECT_EQ(box.title, "Rondelo");
    EXPECT_EQ(box.icon, tk::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, tk::MsgButtons::OkOnly);
    expectIdle(m);
}

struct BeyondCase {
    const char* name;
    // When true, counter 2 gets the row's numbers and counter 1 counts plainly with step 1.
    bool onCounter2;  // counter 2 of two takes the numbers, counter 1 counts 0, 1, 2 ...
    double first, step, change;
    // This count is the one the engine must reach. It is also the last count made.
    int countsMade;  // the counts made before the next would leave the range
};

TEST_F(Counting, NumbersLeavingTheRangeOfADoubleEndTheRunAsAtTheLimit)
{
    // From 1e308 with step 3e307: 1.3e308, 1.6e308, and the third count would pass DBL_MAX, so two
    // counts are made. With step 1e308 and change 1e308 the first count's value is finite, but the
    // step that would follow is not, so that count is not made either. From 0 with step 1 and
    // change 1e307 the values go 1, about 1e307, 3e307, 6e307, 1e308 and 1.5e308, and the seventh
    // count would pass DBL_MAX.
    const BeyondCase cases[] = {
        {"the value overflows", false, 1e308, 3e307, 0, 2},
        {"the value overflows downwards", false, -DBL_MAX, -DBL_MAX, 0, 0},
        {"the step overflows", false, 0, 1e308, 1e308, 0},
        {"the step grows until the value overflows", false, 0, 1, 1e307, 6},
        {"counter 2 overflows", true, 1e308, 3e307, 0, 2},
        {"counter 2's step overflows", true, 0, 1e308, 1e308, 0},
    };
    for (const BeyondCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        // twoCounters takes first number, step and change for counter 1, then the same three for
        // counter 2.
        if (c.onCounter2)
            room.twoCounters(0, 1, 0, c.first, c.step, c.change);
        else
            room.twoCounters(c.first, c.step, c.change, 0, 0, 0);
        CounterSettings& s = room.p.settings;
        // Set here so that the counter-1 rows run with a single counter, whatever twoCounters
        // left.
        s.numberOfCounters = c.onCounter2 ? 2 : 1;
        s.speed = 0;
        room.h.answer(tk::MsgAnswer::Ok);
        ASSERT_TRUE(room.h.click(m.cmdStart)) << c.name;

        ASSERT_EQ(room.h.msgBoxLog().size(), 1u) << c.name;
        EXPECT_EQ(room.h.msgBoxLog()[0].prompt, "Rondelo has exceeded the maximum number of counts.");
        EXPECT_EQ(room.p.session.countsMade, c.countsMade) << c.name;
        // Both counters' labels are checked at every paint. An infinite or undefined value must
        // never reach the screen as text.
        for (const tk::testing::Paint& paint : room.h.paints())
            for (const auto& [control, text] : paint.shown) {
                EXPECT_EQ(text.find("inf"), std::string::npos) << c.name << ": " << text;
                EXPECT_EQ(text.find("nan"), std::string::npos) << c.name << ": " << text;
            }
        // Every stored value up to the last count made must stay finite. This holds for both
        // counters.
        for (std::size_t i = 0; i <= std::size_t(room.p.session.countsMade); ++i) {
            EXPECT_TRUE(std::isfinite(room.p.session.values1[i])) << c.name;
            EXPECT_TRUE(std::isfinite(room.p.session.values2[i])) << c.name;
        }
        expectIdle(m);
    }
}

TEST_F(Counting, ALaterRunStartsAfreshAndKeepsOnlyItsOwnCount)
{
    frmMain& m = start();
    p.settings.speed = 0;
    stopAfterCounts(5);
    ASSERT_TRUE(h.click(m.cmdStart));
    ASSERT_EQ(p.session.countsMade, 5);
    EXPECT_TRUE(p.session.pauseRequested) << "Stop leaves the request; the next Start clears it";
    p.settings.firstNumber1 = 10;
    stopAfterCounts(2);
    ASSERT_TRUE(h.click(m.cmdStart));
    EXPECT_EQ(p.session.countsMade, 2);
    // The second run restarts from its own first number: 10, then 11, then 12.
    EXPECT_EQ(p.session.values1[0], 10);
    EXPECT_EQ(p.session.values1[2], 12);
    EXPECT_EQ(p.session.values1[5], 5) << "beyond countsMade the earlier run's values stay";
}

struct SpeedCase {
    float from;
    bool faster;
    float to;
};

TEST_F(Counting, FasterAndSlowerStepTheSpeedWithinTheirBounds)
{
    frmMain& m = start();
    // Faster takes 0.25 off and never goes below 0, so 0.1 becomes 0. Slower adds 0.25 only while
    // the speed is below 5, so 4.9 becomes 5.15 but 5 and 7 stay. Faster still works above 5: 12.5
    // becomes 12.25.
    const SpeedCase cases[] = {
        {0, true, 0},        {0.1f, true, 0},        {0.25f, true, 0},  {1, true, 0.75f},
        {0, false, 0.25f},   {4.9f, false, 5.15f},   {4.75f, false, 5}, {5, false, 5},
        {7, false, 7},       {12.5f, true, 12.25f},
    };
    for (const SpeedCase& c : cases) {
        p.settings.speed = c.from;
        ASSERT_TRUE(h.click(c.faster ? m.cmdFaster : m.cmdSlower));
        EXPECT_FLOAT_EQ(p.settings.speed, c.to) << (c.faster ? "Faster from " : "Slower from ") << c.from;
    }
    p.settings.speed = 1;
    // Four Faster clicks from 1 reach 0 exactly, and Slower then climbs back by 0.25 a click.
    for (int i = 0; i < 4; ++i)
        h.click(m.cmdFaster);
    EXPECT_EQ(p.settings.speed, 0);
    for (int i = 0; i < 20; ++i)
        h.click(m.cmdSlower);
    EXPECT_EQ(p.settings.speed, 5) << "twenty clicks from 0, the last ones do nothing";
}

TEST_F(Counting, WithOneCounterFasterActsOnTheRunningWaitWithTwoFromTheNext)
{
    for (int counters : {1, 2}) {
        testing::Classroom room;
        frmMain& m = room.start();
        if (counters == 2)
            room.twoCounters(0, 1, 0, 0, 1, 0);
        room.p.settings.speed = 2;
        for (int i = 0; i < 4; ++i)
            room.h.queueClick(m.cmdFaster, 2.5);  // half a second into the wait after count 1
        room.pauseAfter(5.2);
        room.choose(room.pauseDialog().cmdStopit);
        // Four Faster clicks at 2.5 s bring the speed from 2 to 1. With one counter, the wait
        // already under way ends at its new length, 1001 ticks after count 1 at 2001. With two
        // counters that wait keeps its 2 s and reaches 4002, and only the next wait uses speed 1.
        const std::vector<std::int64_t> expected =
            counters == 1 ? std::vector<std::int64_t>{0, 2001, 3002, 4003, 5004}
                          : std::vector<std::int64_t>{0, 2001, 4002, 5003};
        EXPECT_EQ(room.startAndTimePaints(), expected) << counters << " counters";
    }
}

TEST_F(Counting, TheCloseBoxAnswersInTheMiddleOfARun)
{
    for (tk::MsgAnswer answer : {tk::MsgAnswer::No, tk::MsgAnswer::Yes}) {
        testing::Classroom room;
        frmMain& m = room.start();
        // Queued at 1.5 s, after count 1 at 1001 ticks, so a Yes there ends the run with one count
        // made.
        room.h.queue("close the main window", [&] { return room.h.close(m); }, 1.5);
        room.h.answer(answer);
        // Used only on the No pass, where the run goes on and the pause then stops it after count
        // 3.
        room.pauseAfter(3.5);
        room.choose(room.paused().cmdStopit);
        ASSERT_TRUE(room.h.click(m.cmdStart));
        ASSERT_GE(room.h.msgBoxLog().size(), 1u);
        EXPECT_EQ(room.h.msgBoxLog()[0].prompt, "Are you sure you want to Quit?");
        EXPECT_EQ(room.h.msgBoxLog()[0].title, "Rondelo");
        if (answer == tk::MsgAnswer::Yes) {
            EXPECT_TRUE(room.p.ended());
            EXPECT_EQ(room.p.session.countsMade, 1) << "the run ends where the answer came";
            EXPECT_EQ(room.h.msgBoxLog().size(), 1u);
            EXPECT_EQ(room.h.programEndedCount(), 1);
        } else {
            EXPECT_FALSE(room.p.ended());
            EXPECT_EQ(room.p.session.countsMade, 3) << "the run goes on";
            EXPECT_TRUE(m.Visible());
        }
    }
}

TEST_F(Counting, AtAVeryLongSpeedTheCloseBoxIsAnsweredWithinASecond)
{
    // Each wait of a run takes no events here but the one-counter waits after the first count.
    for (int counters : {1, 2}) {
        testing::Classroom room;
        frmMain& m = room.start();
        if (counters == 2)
            room.twoCounters(0, 1, 0, 0, 1, 0);
        // At speed 600 each wait lasts 600 s. The close at 0.25 s must still be asked within 1250
        // ticks, so events are taken during a long wait.
        room.p.settings.speed = 600;
        const std::int64_t started = room.now();
        std::vector<std::int64_t> askedAt;
        room.h.answerUnscripted = [&](const tk::MsgBoxRequest& box) {
            EXPECT_EQ(box.prompt, "Are you sure you want to Quit?");
            askedAt.push_back(room.now() - started);
            return askedAt.size() == 1 ? tk::MsgAnswer::No : tk::MsgAnswer::Yes;
        };
        // In the run's first wait, then in the wait after the first count.
        room.h.queueClose(m, 0.25);
        // Count 1 lands at 600001 ticks, so a close at 700 s falls in the wait after it.
        room.h.queueClose(m, 700);
        EXPECT_TRUE(room.h.click(m.cmdStart));
        ASSERT_EQ(askedAt.size(), 2u) << counters << " counters";
        EXPECT_LE(askedAt[0], 1250) << counters << " counters";
        EXPECT_GE(askedAt[1], 700000) << counters << " counters";
        EXPECT_LE(askedAt[1], 701000) << counters << " counters";
        // No let the run go on to its first count; Yes ended it in the wait after.
        EXPECT_EQ(room.p.session.countsMade, 1) << counters << " counters";
        EXPECT_TRUE(room.p.ended()) << counters << " counters";
    }
}

}  // namespace
}  // namespace rondelo
