// What rondelo's headless tests share: the program on the headless face, whose virtual clock moves
// one tick of a millisecond at every test a wait makes (the tick the counter's waits count in), and
// a script for what the user does whenever a modal dialog waits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "toolkit/testing/headless.h"

namespace rondelo::testing {

// What the main window showed at one of its paints.
struct Shown {
    std::int64_t at;  // the clock in milliseconds
    std::string counter1;
    std::string counter2;
    bool operator==(const Shown&) const = default;
};
inline void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "{" << s.at << " ms: \"" << s.counter1 << "\", \"" << s.counter2 << "\"}";
}

class Classroom {
public:
    Rondelo p;
    tk::testing::Headless h{p};

    Classroom()
    {
        h.clock().pollStep = 0.001;
        h.actInModal = [this](tk::Window& window) {
            if (dialogActions.empty())
                throw tk::testing::ScriptError(window.name() + " waits and the test has nothing more to do there");
            dialogActedAt.push_back(now());
            auto act = std::move(dialogActions.front());
            dialogActions.pop_front();
            act();
        };
    }

    // Starts the program: the title, then the main window.
    frmMain& start()
    {
        frmMain& main = p.win<frmMain>();
        EXPECT_TRUE(main.Visible());
        return main;
    }
    frmMain& main() { return p.instance<frmMain>(); }
    frmPaused& paused() { return p.instance<frmPaused>(); }
    frmPaused2& paused2() { return p.instance<frmPaused2>(); }
    // The pause dialog of the counters in use.
    PauseDialog& pauseDialog()
    {
        return p.settings.numberOfCounters == 2 ? static_cast<PauseDialog&>(paused2()) : paused();
    }
    std::int64_t now() { return h.clock().milliseconds(); }

    // The main window's paints from the paint with the given number on.
    std::vector<Shown> shownFrom(std::size_t firstPaint) const
    {
        std::vector<Shown> out;
        const auto& paints = h.paints();
        for (std::size_t i = firstPaint; i < paints.size(); ++i) {
            if (paints[i].window != "frmMain")
                continue;
            auto caption = [&](const char* name) {
                auto it = paints[i].shown.find(name);
                return it == paints[i].shown.end() ? std::string("(hidden)") : it->second;
            };
            out.push_back({std::int64_t(std::llround(paints[i].at * 1000)), caption("lblCounter1"),
                           caption("lblCounter2")});
        }
        return out;
    }
    // Counter 1's captions as painted from the paint with the given number on.
    std::vector<std::string> counter1From(std::size_t firstPaint) const
    {
        std::vector<std::string> out;
        for (const Shown& s : shownFrom(firstPaint))
            out.push_back(s.counter1);
        return out;
    }
    std::size_t paintsSoFar() const { return h.paints().size(); }
    // Clicks Start; returns when the main window painted during the run, in milliseconds from the click.
    std::vector<std::int64_t> startAndTimePaints()
    {
        const std::int64_t t0 = now();
        const std::size_t firstPaint = paintsSoFar();
        EXPECT_TRUE(h.click(main().cmdStart));
        std::vector<std::int64_t> times;
        for (const Shown& s : shownFrom(firstPaint))
            times.push_back(s.at - t0);
        return times;
    }

    // Two counters with these settings.
    void twoCounters(double first1, double step1, double change1, double first2, double step2, double change2)
    {
        CounterSettings& s = p.settings;
        s.numberOfCounters = 2;
        s.firstNumber1 = first1;
        s.firstStep1 = step1;
        s.stepChange1 = change1;
        s.firstNumber2 = first2;
        s.firstStep2 = step2;
        s.stepChange2 = change2;
    }

    // What the user does each time a modal dialog waits for input, in order; each time is recorded.
    std::deque<std::function<void()>> dialogActions;
    std::vector<std::int64_t> dialogActedAt;
    void inDialog(std::function<void()> act) { dialogActions.push_back(std::move(act)); }
    void choose(tk::CommandButton& button)
    {
        inDialog([this, &button] { EXPECT_TRUE(h.click(button)) << button.name(); });
    }
    // Clicks Pause `after` seconds from now.
    void pauseAfter(double after) { h.queueClick(main().cmdStop, after); }
    // At speed 0 every wait lasts one tick: a Pause clicked now lands after count `counts` of the
    // run started next, and Stop ends it there.
    void stopAfterCounts(int counts)
    {
        pauseAfter((counts + 0.5) / 1000);
        choose(pauseDialog().cmdStopit);
    }
};

class RondeloTest : public ::testing::Test, public Classroom {};

}  // namespace rondelo::testing
