// rondelo under a seeded random walk on the Qt face (see walk.h): counts run fast and slow, set through
// the settings dialog, paused, continued, predicted, listed and graphed, saved and printed, with the
// window manager's resizes, state changes and close requests among them. WALK_SEED and WALK_STEPS run
// another seed or a longer walk.
#include <gtest/gtest.h>

#include "counter/frmGraph.h"
#include "counter/frmList.h"
#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "counter/frmSettings.h"
#include "walk.h"
#include "x11_server.h"

namespace {

// On an X server of its own with the window manager CLASSROOM_WM names, where it names one.
[[maybe_unused]] const bool onXServer = (x11::useServerIfAsked(600), true);

using namespace rondelo;

class RondeloKnowledge : public walk::Knowledge {
public:
    explicit RondeloKnowledge(Rondelo& program) : p(program)
    {
        // A count runs inside Start's click handler.
        main().cmdStart.onClick = [this, start = main().cmdStart.onClick] {
            struct Counting {
                int& runs;
                explicit Counting(int& r) : runs(r) { ++runs; }
                ~Counting() { --runs; }
            } counting(counting_);
            start();
        };
    }

    std::string notIdle() override
    {
        if (counting_ > 0)
            return "a count is running";
        for (tk::Window* w : p.windows())
            if (w != &main() && w->loaded() && w->Visible())
                return w->name() + " is open";
        if (!main().loaded() || !main().Visible() || !main().Enabled())
            return "the main window is not usable";
        return {};
    }

    bool wayOut(walk::Walk& walk) override
    {
        tk::Window* modal = p.topModal();
        if (auto* pause = dynamic_cast<PauseDialog*>(modal)) {
            walk.click(pause->cmdStopit);
            return true;
        }
        if (auto* settings = dynamic_cast<frmSettings*>(modal)) {
            walk.chance(50) ? walk.click(settings->cmdCancel) : void(walk.key(Qt::Key_Escape));
            return true;
        }
        if (modal) {
            // The number lists and the graph: their close box.
            walk.closeRequest(walk.face().widgetFor(*modal));
            return true;
        }
        if (counting_ > 0 && main().cmdStop.usable()) {
            walk.click(main().cmdStop);
            return true;
        }
        return false;
    }

    bool ownStep(walk::Walk& walk) override
    {
        tk::Window* modal = p.topModal();
        if (auto* settings = dynamic_cast<frmSettings*>(modal)) {
            setSomething(walk, *settings);
            return true;
        }
        if (auto* pause = dynamic_cast<PauseDialog*>(modal)) {
            tk::CommandButton* choices[] = {&pause->cmdContinue, &pause->cmdContinue, &pause->cmdPredict,
                                            &pause->cmdList,     &pause->cmdGraph,    &pause->cmdStopit};
            walk.click(*choices[walk.pick(6)]);
            return true;
        }
        if (modal || walk.windowsTakingInput().empty())
            return false;
        if (counting_ > 0) {
            walk.click(main().cmdStop);
        } else {
            tk::CommandButton* choices[] = {&main().cmdStart, &main().cmdStart, &main().cmdSettings,
                                            &main().cmdSettings, &main().cmdFaster, &main().cmdSlower};
            tk::CommandButton& choice = *choices[walk.pick(6)];
            if (!mayClick(choice))
                return false;
            walk.click(choice);
        }
        return true;
    }

    void askQuit(walk::Walk& walk) override
    {
        if (walk.chance(50))
            walk.click(main().cmdExit);
        else
            walk.closeRequest(walk.face().widgetFor(main()));
    }

    // Slower adds a quarter of a second each time, and the keypad and the keys type any speed: two
    // seconds are slow enough for the walk, and the speed box is typed back to that before OK.
    bool mayClick(const tk::Control& control) override { return &control != &main().cmdSlower || p.settings.speed < 2; }
    bool steer(walk::Walk& walk) override
    {
        auto* settings = dynamic_cast<frmSettings*>(p.topModal());
        if (!settings || (settings->txtSpeed.Text.size() <= 4 && std::strtod(settings->txtSpeed.Text.c_str(), nullptr) <= 2))
            return false;
        walk.click(settings->txtSpeed);
        walk.key(Qt::Key_A, Qt::ControlModifier);
        walk.type("2");
        return true;
    }
    // A Pause is answered once the count after the running wait has been shown and waited for.
    double longestWait() override { return 2 * p.settings.speed; }

private:
    frmMain& main() { return p.instance<frmMain>(); }

    // Mostly the speed, mostly fast, so that runs reach their pauses, lists and graphs soon; sometimes
    // a first number, a step or a step change; then OK.
    void setSomething(walk::Walk& walk, frmSettings& settings)
    {
        const int roll = walk.pick(100);
        if (roll < 50) {
            static const char* speeds[] = {"0", "0", "0", "0.01", "0.05", "0.2", "1", "2"};
            walk.click(settings.txtSpeed);
            walk.key(Qt::Key_A, Qt::ControlModifier);
            walk.type(speeds[walk.pick(int(std::size(speeds)))]);
        } else if (roll < 70) {
            tk::Control* boxes[] = {&settings.txtF, &settings.txtS, &settings.txtI,
                                    &settings.txtF2, &settings.txtS2, &settings.txtI2};
            static const char* numbers[] = {"5", "-2", "0.5", "100", "0", "99999"};
            walk.click(*boxes[walk.pick(6)]);
            walk.key(Qt::Key_A, Qt::ControlModifier);
            walk.type(numbers[walk.pick(int(std::size(numbers)))]);
        } else if (roll < 80) {
            walk.click(settings.chkC2on);
        } else {
            walk.chance(50) ? walk.click(settings.cmdOK) : void(walk.key(Qt::Key_Return));
        }
    }

    Rondelo& p;
    int counting_ = 0;
};

class RondeloWalk : public ::testing::TestWithParam<unsigned> {};

TEST_P(RondeloWalk, EveryStepShowsWhatTheProgramSaysAndAWayOutAlwaysLeadsBackToIdle)
{
    walk::walkProgram<Rondelo, frmMain, RondeloKnowledge>(GetParam(), 2000, "rondelo");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RondeloWalk, ::testing::Values(1u, 2u, 3u));

}  // namespace
