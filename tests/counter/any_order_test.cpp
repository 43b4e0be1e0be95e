// rondelo under any order of clicks: random clicks, keys and close requests on whatever takes input,
// idle and in the middle of runs, in the pause dialogs and the prediction boxes. The program never
// runs two counts at once, always comes back to a main window that can start again, and Exit and
// the close box always answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "counter/frmSettings.h"
#include "tests/counter/rondelo_test.h"
#include "tests/row_names.h"
#include "toolkit/numtext.h"

namespace rondelo {
namespace {

class AnyOrderOfClicks : public ::testing::TestWithParam<unsigned> {};

TEST_P(AnyOrderOfClicks, LeavesTheCounterUsable)
{
    testing::Classroom room;
    Rondelo& p = room.p;
    tk::testing::Headless& h = room.h;
    h.recordPaints = false;
    std::mt19937 random(GetParam());
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    frmMain& m = room.start();
    constexpr int budget = 2000;
    int steps = 0;
    int running = 0, deepest = 0, runs = 0;
    std::set<std::string> seen;

    h.answerUnscripted = [](const tk::MsgBoxRequest& box) {
        return box.buttons == tk::MsgButtons::YesNo ? tk::MsgAnswer::No : tk::MsgAnswer::Ok;  // never quit
    };
    h.answerInputUnscripted = [&](const tk::InputBoxRequest& box) -> std::optional<std::string> {
        const CounterSession& s = p.session;
        const double next = box.title == "Predict Counter 2" ? s.currentStep2 + s.counterValue2
                                                             : s.currentStep1 + s.counterValue1;
        switch (pick(5)) {
        case 0:
            return std::nullopt;
        case 1:
            return std::string();
        case 2:
            return std::string("abc");
        case 3:
            return std::to_string(pick(30));
        default:
            return p.num(next);
        }
    };

    // What a teacher could set in the settings dialog: one or two counters, numbers typed into the
    // boxes in use, then OK.
    bool typingSettings = false;
    auto typeRandomSettings = [&](frmSettings& d) {
        const double numbers[] = {0, 1, -3, 0.1, 2.5, 1e300, -1e308, 100};
        const float speeds[] = {0, 0.25f, 1, 2};
        const bool two = pick(2) == 1;
        if ((d.chkC2on.Value == 1) != two) {
            EXPECT_TRUE(h.click(d.chkC2on));
        }
        // Counter 2's numbers are drawn with one counter too, and typed only where its boxes take them.
        const std::pair<tk::TextBox*, double> typed[] = {
            {&d.txtF, numbers[pick(std::size(numbers))]}, {&d.txtS, numbers[pick(std::size(numbers))]},
            {&d.txtI, numbers[pick(4)]},                  {&d.txtF2, numbers[pick(std::size(numbers))]},
            {&d.txtS2, numbers[pick(std::size(numbers))]}, {&d.txtI2, numbers[pick(4)]}};
        for (const auto& [box, value] : typed) {
            EXPECT_EQ(h.type(*box, p.num(value)), box->Enabled) << box->name();
        }
        EXPECT_TRUE(h.type(d.txtSpeed, tk::formatSingle(speeds[pick(std::size(speeds))], p.decimalSeparator())));
        EXPECT_TRUE(h.click(d.cmdOK));
        EXPECT_EQ(p.settings.numberOfCounters, two ? 2 : 1);
    };
    auto randomSettings = [&] {
        typingSettings = true;
        EXPECT_TRUE(h.click(m.cmdSettings));
        typingSettings = false;
    };

    // Lists and graphs saved by the walk land here, or fail in a folder that is not there.
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("rondelo-walk-" + std::to_string(GetParam()));
    std::filesystem::remove_all(saved);
    std::filesystem::create_directories(saved);

    // One random action where input is taken.
    auto act = [&] {
        ++steps;
        if (h.colourDialog().pending() == 0) {
            if (pick(2))
                h.colourDialog().choose(tk::rgb(int(pick(256)), int(pick(256)), int(pick(256))));
            else
                h.colourDialog().cancel();
        }
        if (h.fileDialog().pending() == 0) {
            switch (pick(3)) {
            case 0:
                h.fileDialog().cancel();
                break;
            case 1:
                h.fileDialog().choose(saved / ("saved" + std::to_string(pick(3))));
                break;
            default:
                h.fileDialog().choose(saved / "missing" / "saved");
                break;
            }
        }
        std::vector<tk::Window*> listening;
        for (tk::Window* w : p.windows())
            if (p.takesInput(*w))
                listening.push_back(w);
        ASSERT_FALSE(listening.empty()) << "step " << steps << ": no window takes input";
        tk::Window& window = *listening[pick(listening.size())];
        seen.insert(window.name());
        std::vector<tk::Control*> usable;
        for (tk::Control* c : window.controls())
            if (c->shownOnScreen() && c->usable())
                usable.push_back(c);
        const std::size_t choice = pick(usable.size() + 3);
        const std::size_t boxesBefore = h.msgBoxLog().size();
        if (choice == usable.size()) {
            h.key(window, pick(2) ? tk::Key::Enter : tk::Key::Escape);
        } else if (choice == usable.size() + 1) {
            const bool taken = h.close(window);
            if (&window == &m) {
                EXPECT_TRUE(taken) << "step " << steps << ": the close box answers";
                ASSERT_GT(h.msgBoxLog().size(), boxesBefore);
                EXPECT_EQ(h.msgBoxLog()[boxesBefore].prompt, "Are you sure you want to Quit?");
            } else if (window.ControlBox) {
                EXPECT_TRUE(taken) << window.name() << " closes with its close box";
            } else {
                EXPECT_FALSE(taken) << window.name() << " is left only through its choices";
            }
        } else if (choice == usable.size() + 2) {
            h.resize(m, float(3000 + pick(12000)), float(2000 + pick(8000)));
        } else {
            tk::Control& c = *usable[choice];
            EXPECT_TRUE(h.click(c)) << c.name();
            if (&c == &m.cmdExit) {
                ASSERT_GT(h.msgBoxLog().size(), boxesBefore);
                EXPECT_EQ(h.msgBoxLog()[boxesBefore].prompt, "Are you sure you want to Quit Rondelo?");
            }
        }
        ASSERT_FALSE(p.ended()) << "step " << steps;
    };

    // Inside a run the walk goes on from the run's event processing and from its pause dialogs; once
    // the steps are spent, it ends the run.
    bool walkerQueued = false;
    std::function<void()> queueWalker = [&] {
        walkerQueued = true;
        const double delays[] = {0, 0.001, 0.3, 1.5, 4};
        h.queue(
            "walk on",
            [&] {
                walkerQueued = false;
                // The next step is queued first: this one may open a window (a graph) that waits for it.
                if (running)
                    queueWalker();
                PauseDialog& dialog = room.pauseDialog();
                tk::Window* top = p.topModal();
                if (steps < budget)
                    act();
                else if (top && top->ControlBox)  // a graph or list window above the pause dialog
                    h.close(*top);
                else if (dialog.Visible())
                    h.click(dialog.cmdStopit);
                else
                    h.click(m.cmdStop);
                if (running && !walkerQueued)
                    queueWalker();
                return true;
            },
            delays[pick(std::size(delays))]);
    };
    const auto start = m.cmdStart.onClick;
    m.cmdStart.onClick = [&, start] {
        ++running;
        ++runs;
        deepest = std::max(deepest, running);
        if (!walkerQueued)
            queueWalker();
        struct Leave {
            int& running;
            ~Leave() { --running; }
        } leave{running};
        start();
    };

    // The settings dialog opens from idle, with no run to walk on from: the walk goes on inside it,
    // and once the steps are spent Cancel leaves it.
    h.actInModal = [&](tk::Window& window) {
        if (typingSettings) {
            typingSettings = false;
            typeRandomSettings(p.instance<frmSettings>());
        } else if (steps < budget)
            act();
        else
            ASSERT_TRUE(h.click(p.instance<frmSettings>().cmdCancel)) << window.name();
    };

    while (steps < budget) {
        // Back at idle: nothing is left disabled and no dialog waits.
        ASSERT_EQ(running, 0);
        EXPECT_EQ(p.topModal(), nullptr);
        EXPECT_TRUE(m.Enabled());
        for (tk::CommandButton* b : m.idleOnlyButtons())
            ASSERT_TRUE(b->Enabled) << b->name() << " at step " << steps;
        EXPECT_FALSE(p.instance<frmPaused>().Visible());
        EXPECT_FALSE(p.instance<frmPaused2>().Visible());
        if (pick(10) == 0)
            randomSettings();
        else
            act();
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_EQ(deepest, 1) << "never two runs at once";
    EXPECT_GT(runs, 3);
    EXPECT_TRUE(seen.count("frmPaused") && seen.count("frmPaused2")) << "the walk paused both kinds of run";
    EXPECT_FALSE(h.inputBoxLog().empty()) << "and predicted";
    EXPECT_TRUE(seen.count("frmGraph")) << "and drew graphs";

    // Exit still answers, and Yes ends the program.
    h.answerUnscripted = nullptr;
    h.answer(tk::MsgAnswer::Yes);
    ASSERT_TRUE(h.click(m.cmdExit));
    EXPECT_TRUE(p.ended());
    std::filesystem::remove_all(saved);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrderOfClicks, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u), testnames::seed);

}  // namespace
}  // namespace rondelo
