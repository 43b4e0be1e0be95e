// Pausing a run: when a Pause click is answered, what Continue and the other choices do, and the
// pause dialog's place and refusals.
#include <gtest/gtest.h>

#include "tests/counter/rondelo_test.h"

namespace rondelo {
namespace {

using Pausing = testing::RondeloTest;
using testing::Shown;

// One case of when a Pause click gets its dialog; counters is 1 or 2, and with 2 the run is set up
// through twoCounters.
struct WhenCase {
    const char* name;
    int counters;
    double pauseAt;         // seconds after Start
    bool againAfterContinue;  // the first pause is continued and Pause clicked again during the 1-s wait
    std::int64_t opensAt;   // milliseconds after Start, of the pause answered last
    const char* shown;      // counter 1 then
};

// Each case uses its own Classroom, so no time or dialog history carries over between cases. A
// wait here lasts 1001 ms, so 2002 is the end of the second wait.
TEST_F(Pausing, APauseIsAnsweredAtTheEndOfTheWaitThatTakesItsClick)
{
    const WhenCase cases[] = {
        // Taken during the wait (one counter) or just after it (two): the dialog opens as it ends.
        {"one counter, in a wait", 1, 1.5, false, 2002, "1"},
        {"two counters, in a wait", 2, 1.5, false, 2002, "1"},
        // The first wait takes no events: the click waits for the wait after the next count.
        {"one counter, in the first wait", 1, 0.5, false, 2002, "1"},
        {"two counters, in the first wait", 2, 0.5, false, 2002, "1"},
        // Continue at 2002; its 1-s wait takes no events; the count at 3003, its wait ends at 4004.
        {"one counter, in the wait after Continue", 1, 1.5, true, 4004, "2"},
        {"two counters, in the wait after Continue", 2, 1.5, true, 4004, "2"},
    };
    for (const WhenCase& c : cases) {
        testing::Classroom room;
        frmMain& m = room.start();
        if (c.counters == 2)
            room.twoCounters(0, 1, 0, 0, 1, 0);
        PauseDialog& d = room.pauseDialog();
        room.pauseAfter(c.pauseAt);
        // The first dialog schedules another Pause click 0.5 s into the 1-s wait after Continue
        // and then continues; the handler below answers the dialog that second click opens.
        if (c.againAfterContinue)
            room.inDialog([&] {
                room.pauseAfter(0.5);
                EXPECT_TRUE(room.h.click(d.cmdContinue));
            });
        // Read before Start is clicked, so opensAt counts from Start.
        const std::int64_t t0 = room.now();
        room.inDialog([&] {
            EXPECT_EQ(m.lblCounter1.Caption, c.shown) << c.name;
            EXPECT_TRUE(room.h.click(d.cmdStopit));
        });
        // The whole run, every dialog included, happens inside this click; Stop in the last
        // handler ends it.
        ASSERT_TRUE(room.h.click(m.cmdStart)) << c.name;
        ASSERT_FALSE(room.dialogActedAt.empty()) << c.name;
        EXPECT_EQ(room.dialogActedAt.back() - t0, c.opensAt) << c.name;
        // Every scripted dialog handler must have been used up.
        EXPECT_TRUE(room.dialogActions.empty()) << c.name;
    }
}

// Each wait is the speed in seconds plus 1 ms, as the tick column shows: 0 gives 1, 0.25 gives
// 251, 3 gives 3001. Whatever the tick, the first count after Continue shows 1001 ms later, and
// the pause clicked during the 1-s wait opens one tick after that.
TEST_F(Pausing, ContinueBringsTheNextNumberOneSecondLaterWhateverTheSpeed)
{
    struct Case {
        float speed;
        std::int64_t tick;  // one wait of the speed
    };
    for (const Case& c : {Case{0, 1}, Case{0.25f, 251}, Case{3, 3001}}) {
        testing::Classroom room;
        frmMain& m = room.start();
        room.p.settings.speed = c.speed;
        // Half a tick past count 1, so the click lands in the wait that follows it.
        room.pauseAfter(1.5 * double(c.tick) / 1000);  // during the wait after count 1
        std::size_t paintAtContinue = 0;
        room.inDialog([&] {
            // Paints before this index come from before the pause and are left out of the search
            // below.
            paintAtContinue = room.paintsSoFar();
            room.pauseAfter(1.0005);  // during the 1-s wait: answered after the next count's wait
            EXPECT_TRUE(room.h.click(room.paused().cmdContinue));
        });
        room.choose(room.paused().cmdStopit);
        ASSERT_TRUE(room.h.click(m.cmdStart)) << c.speed;
        ASSERT_EQ(room.dialogActedAt.size(), 2u) << c.speed;
        const std::int64_t continuedAt = room.dialogActedAt[0];
        std::vector<Shown> after;
        for (const Shown& s : room.shownFrom(paintAtContinue))
            if (s.at > continuedAt)
                after.push_back(s);
        // Only count 2 shows after Continue, since the second dialog opens at the end of its wait.
        ASSERT_EQ(after.size(), 1u) << c.speed;
        EXPECT_EQ(after[0].at, continuedAt + 1001) << c.speed;
        EXPECT_EQ(after[0].counter1, "2") << c.speed;
        EXPECT_EQ(room.dialogActedAt[1], continuedAt + 1001 + c.tick) << c.speed;
    }
}

// Pausing at 2.5 s leaves two counts made; cancelling the prediction must bring the dialog back at
// the same millisecond with the count still at 2.
TEST_F(Pausing, PredictBringsTheDialogBackAndTheCountDoesNotMove)
{
    frmMain& m = start();
    pauseAfter(2.5);
    inDialog([&] { EXPECT_TRUE(h.click(paused().cmdPredict)); });
    // Queued ahead, so the input box that Predict opens finds its answer.
    h.answerInput(std::nullopt);  // Cancel
    inDialog([&] {
        EXPECT_TRUE(paused().Visible());
        EXPECT_EQ(m.lblCounter1.Caption, "2");
        EXPECT_EQ(p.session.countsMade, 2);
        EXPECT_TRUE(h.click(paused().cmdStopit));
    });
    ASSERT_TRUE(h.click(m.cmdStart));
    EXPECT_EQ(dialogActedAt.size(), 2u);
    EXPECT_EQ(dialogActedAt[0], dialogActedAt[1]) << "back at once, where it was";
    EXPECT_EQ(p.session.pauseChoice, PauseChoice::Stop);
    EXPECT_EQ(p.session.countsMade, 2);
}

// While the dialog is up, its close box, Escape, and the main window's Stop and close are all
// refused. Enter works the default Continue; the pause scheduled then opens a second dialog, which
// stops the run, and no message box appears along the way.
TEST_F(Pausing, TheDialogIsLeftOnlyThroughItsChoices)
{
    frmMain& m = start();
    pauseAfter(1.5);
    inDialog([&] {
        frmPaused& d = paused();
        EXPECT_EQ(d.Caption, "Paused Counting");
        EXPECT_TRUE(d.cmdContinue.hasFocus());
        EXPECT_TRUE(d.cmdContinue.isDefault());
        EXPECT_FALSE(h.close(d)) << "no close box";
        EXPECT_FALSE(h.key(d, tk::Key::Escape)) << "no cancel button";
        EXPECT_FALSE(h.click(m.cmdStop)) << "the main window waits behind the dialog";
        EXPECT_FALSE(h.close(m));
        EXPECT_TRUE(d.Visible());
        EXPECT_TRUE(h.key(d, tk::Key::Enter)) << "Enter continues";
        pauseAfter(2.5);
    });
    choose(paused().cmdStopit);
    ASSERT_TRUE(h.click(m.cmdStart));
    EXPECT_EQ(dialogActedAt.size(), 2u);
    EXPECT_TRUE(h.msgBoxLog().empty());
    EXPECT_EQ(p.session.pauseChoice, PauseChoice::Stop);
}

// The first opening sits 400 right of and 400 below the main window. Where it is left is stored in
// pausePlacement and reused, even by the two-counter dialog of a later run after the main window
// has moved to 0, 0.
TEST_F(Pausing, TheDialogOpensBesideTheMainWindowFirstAndThenWhereItWasLeft)
{
    frmMain& m = start();
    const float mainLeft = m.Left(), mainTop = m.Top();
    pauseAfter(1.5);
    inDialog([&] {
        frmPaused& d = paused();
        EXPECT_EQ(d.Left(), mainLeft + 400);
        EXPECT_EQ(d.Top(), mainTop + 400);
        d.Move(3000, 2000, d.Width(), d.Height());  // the teacher drags it aside
        pauseAfter(1.5);
        EXPECT_TRUE(h.click(d.cmdContinue));
    });
    inDialog([&] {
        EXPECT_EQ(paused().Left(), 3000);
        EXPECT_EQ(paused().Top(), 2000);
        paused().Move(4000, 1000, paused().Width(), paused().Height());
        EXPECT_TRUE(h.click(paused().cmdStopit));
    });
    ASSERT_TRUE(h.click(m.cmdStart));
    EXPECT_EQ(p.pausePlacement.pauseDialogLeft, 4000);
    EXPECT_EQ(p.pausePlacement.pauseDialogTop, 1000);
    EXPECT_EQ(p.pausePlacement.pauseDialogShown, True);

    // A later run, with two counters and the other dialog: the same place.
    m.Move(0, 0, m.Width(), m.Height());
    twoCounters(0, 1, 0, 0, 1, 0);
    pauseAfter(1.5);
    inDialog([&] {
        EXPECT_EQ(paused2().Left(), 4000);
        EXPECT_EQ(paused2().Top(), 1000);
        EXPECT_EQ(paused2().ScaleWidth(), 4785);
        EXPECT_EQ(paused2().ScaleHeight(), 585);
        EXPECT_TRUE(h.click(paused2().cmdStopit));
    });
    ASSERT_TRUE(h.click(m.cmdStart));
    EXPECT_EQ(dialogActedAt.size(), 3u);
}

TEST_F(Pausing, StopReturnsToIdleWithTheLastValuesShown)
{
    frmMain& m = start();
    // Counter 1 from 5 in steps of 5 and counter 2 from 7 in steps of −1; by 2.5 s two counts are
    // made, so 5 + 5 + 5 = 15 and 7 − 1 − 1 = 5 stay on the board.
    twoCounters(5, 5, 0, 7, -1, 0);
    pauseAfter(2.5);
    inDialog([&] {
        // Buttons meant only for idle stay disabled while paused and come back after Stop.
        for (tk::CommandButton* b : m.idleOnlyButtons())
            EXPECT_FALSE(b->Enabled) << b->name();
        EXPECT_TRUE(h.click(paused2().cmdStopit));
    });
    ASSERT_TRUE(h.click(m.cmdStart));
    for (tk::CommandButton* b : m.idleOnlyButtons())
        EXPECT_TRUE(b->Enabled) << b->name();
    EXPECT_TRUE(m.cmdStart.hasFocus());
    EXPECT_EQ(m.lblCounter1.Caption, "15");
    EXPECT_EQ(m.lblCounter2.Caption, "5");
    // Stop unloads the two-counter dialog.
    EXPECT_FALSE(p.isLoaded<frmPaused2>());
}

// Each mask click leaves the dialog open, so each is followed by another handler, and the run ends
// with four dialog actions: three mask clicks and Stop.
TEST_F(Pausing, TheDialogsMaskButtonsMaskTheCountersAndLeaveItOpen)
{
    frmMain& m = start();
    twoCounters(0, 1, 0, 0, 1, 0);
    pauseAfter(1.5);
    inDialog([&] { EXPECT_TRUE(h.click(paused2().cmdMaskCounter2)); });
    inDialog([&] {
        EXPECT_EQ(m.lblCounter2.BackColor, m.lblCounter2.ForeColor);
        EXPECT_NE(m.lblCounter1.BackColor, m.lblCounter1.ForeColor);
        EXPECT_TRUE(h.click(paused2().cmdMaskBoth));
    });
    inDialog([&] {
        EXPECT_EQ(m.lblCounter1.BackColor, m.lblCounter1.ForeColor);
        EXPECT_EQ(m.lblCounter2.BackColor, m.BackColor);
        EXPECT_TRUE(h.click(paused2().cmdMaskCounter1));
    });
    choose(paused2().cmdStopit);
    ASSERT_TRUE(h.click(m.cmdStart));
    EXPECT_EQ(dialogActedAt.size(), 4u);
    EXPECT_EQ(m.lblCounter1.BackColor, m.BackColor);
    EXPECT_TRUE(paused2().cmdList.Visible);
    EXPECT_TRUE(paused2().cmdGraph.Visible);
}

}  // namespace
}  // namespace rondelo
