// A teacher's lesson with rondelo on a real X server with a window manager (x11_server.h), driven by
// real input through XTest (x_input.h): Start, Pause in a wait and between two, Continue (a click or
// Enter), Stop, the window maximised, restored and resized in a wait, and the close box in the first
// and in a later wait, answered No and then Yes; with one counter and with two, at the speeds a class
// uses. What each step waits for is read from the X server: the pause dialog and the Quit question
// mapped and managed, the keyboard with the dialog, the main window gone once Yes ends the program,
// the counters as wide as the window the server has.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_window.h"
#include "x11_server.h"
#include "x_input.h"

namespace {

using rondelo::frmMain;

// Whatever hangs, the test program ends after three minutes (it takes under one).
[[maybe_unused]] const bool onXServer = (x11::useServer(180), true);

// The X window of a widget that has one; 0 (no window, never viewable) otherwise.
xcb_window_t xOf(const QWidget* widget) { return widget ? xcb_window_t(widget->internalWinId()) : 0; }

// Mapped, with its ancestors, and managed: WM_STATE normal.
bool managed(const QWidget* widget)
{
    const xcb_window_t window = xOf(widget);
    return window && x11::viewable(window) && x11::wmState(window) == x11::WmState::Normal;
}

// One step of the lesson: once `ready` holds (no sooner than `afterMs` after the step before), `act`
// runs; `ready` not holding within `withinMs` after that fails the lesson.
struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    int withinMs = 3000;
    int afterMs = 0;
};

// rondelo with its main window on screen, and the steps of a lesson taken from its event loop,
// whichever wait or dialog of the program runs it.
class Lesson {
public:
    Lesson(int counters, float speed)
    {
        program.settings.numberOfCounters = std::int16_t(counters);
        program.settings.speed = speed;
        mainX = x11::windowOf(*shown());
        pause = counters == 2 ? static_cast<rondelo::PauseDialog*>(&program.instance<rondelo::frmPaused2>())
                              : &program.instance<rondelo::frmPaused>();
    }

    rondelo::Rondelo program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
    frmMain& main = started(program);
    rondelo::PauseDialog* pause = nullptr;
    xcb_window_t mainX = 0;

    QWidget* shown() { return face.widgetFor(main); }
    QWidget* widget(const tk::Control& c) { return face.widgetFor(c); }
    QWidget* pauseWidget() { return pause->loaded() ? face.widgetFor(*pause) : nullptr; }
    bool running() { return !program.ended() && !widget(main.cmdStart)->isEnabled(); }
    bool idle() { return !program.ended() && widget(main.cmdStart)->isEnabled() && !program.topModal(); }
    int counts() { return program.session.countsMade; }

    // The pause dialog on screen with the keyboard, or gone from it.
    bool pauseOnScreen() { return managed(pauseWidget()) && x11::inputFocus() == xOf(pauseWidget()); }
    bool pauseGone() { return !x11::viewable(xOf(pauseWidget())); }

    // The Quit question on screen.
    bool asking()
    {
        QMessageBox* box = smoke::openMessageBox();
        return box && box->text() == "Are you sure you want to Quit?" && managed(box);
    }
    void answer(QMessageBox::StandardButton which)
    {
        QMessageBox* box = smoke::openMessageBox();
        boxX = xOf(box);
        xinput::click(*box->button(which));
    }
    bool answered() { return !x11::viewable(boxX); }

    // The counters stand across the main window as the server has it.
    bool countersFit()
    {
        const QRect onServer = x11::rootGeometry(mainX);
        const int inner = dynamic_cast<tk::qt::WindowWidget*>(shown())->inner()->width();
        return onServer.size() == shown()->size() && widget(main.lblCounter1)->width() == inner &&
               (program.settings.numberOfCounters == 1 || widget(main.lblCounter2)->width() == inner);
    }

    // The title's wait, then the main window.
    static frmMain& started(rondelo::Rondelo& program)
    {
        program.run([&] { program.win<frmMain>(); });
        smoke::pump();
        return program.win<frmMain>();
    }

    // What the server and the program show, for a step that did not come.
    std::string state()
    {
        const QWidget* inner = dynamic_cast<tk::qt::WindowWidget*>(shown())->inner();
        return "main window " + x11::text(x11::rootGeometry(mainX)) + (x11::maximised(mainX) ? " maximised" : "") +
               " on the server, " + x11::text(shown()->geometry()) + " in Qt, inner width " +
               std::to_string(inner->width()) + ", counters " + std::to_string(widget(main.lblCounter1)->width()) +
               " and " + std::to_string(widget(main.lblCounter2)->width()) + " wide; " + std::to_string(counts()) +
               " counts" + (program.ended() ? ", ended" : "") + (running() ? ", running" : "") +
               (pauseOnScreen() ? ", pause dialog on screen" : "") + (smoke::openMessageBox() ? ", a box open" : "");
    }

    void add(Step step) { steps.push_back(std::move(step)); }

    // Takes the steps, each as soon as it may; gives whether all came in time.
    bool take(int limitMs)
    {
        QElapsedTimer since;
        since.start();
        std::size_t next = 0;
        bool failed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (next >= steps.size() || failed)
                return;
            Step& s = steps[next];
            const qint64 elapsed = since.elapsed();
            if (elapsed < s.afterMs)
                return;
            if (s.ready()) {
                if (std::getenv("CLASSROOM_X11_VERBOSE"))
                    std::printf("%6lld ms  %s\n", static_cast<long long>(elapsed), s.what.c_str());
                s.act();
                ++next;
                since.restart();
            } else if (elapsed > s.afterMs + s.withinMs) {
                failed = true;
                ADD_FAILURE() << "step " << next + 1 << ": " << s.what << " not within " << s.withinMs << " ms; "
                              << state();
                // The program ends, whichever wait it is in, so that the test does not hang.
                program.run([this] { program.End(); });
            }
        });
        poll.start(5);
        x11::waitFor([&] { return failed || next >= steps.size(); }, limitMs);
        EXPECT_EQ(next, steps.size()) << "the lesson ended before its last step";
        return !failed && next == steps.size();
    }

private:
    std::vector<Step> steps;
    xcb_window_t boxX = 0;
};

auto nothing = [] {};
auto now = [] { return true; };

// Start clicked on the main window, once it is on screen and idle.
void start(Lesson& l, float speed)
{
    l.add({"the speed", now, [&l, speed] { l.program.settings.speed = speed; }, 0});
    l.add({"the main window on screen and idle", [&l] { return managed(l.shown()) && l.idle(); },
           [&l] { xinput::click(*l.widget(l.main.cmdStart)); }});
    l.add({"the run started", [&l] { return l.running(); }, nothing});
}

// Pause clicked `afterMs` after the step before; the pause dialog comes by the end of the wait after
// the one it was clicked in (a Pause in the run's first wait is taken at the first count).
void pauseNow(Lesson& l, float speed, int afterMs, std::function<void()> then)
{
    l.add({"Pause", now, [&l] { xinput::click(*l.widget(l.main.cmdStop)); }, 0, afterMs});
    l.add({"the pause dialog on screen with the keyboard", [&l] { return l.pauseOnScreen(); }, std::move(then),
           int(2 * speed * 1000) + 1500});
}

// Runs `act` once the next count is on screen: between two waits.
void afterTheNextCount(Lesson& l, float speed, const std::string& what, std::function<void()> act)
{
    auto seen = std::make_shared<int>(0);
    l.add({"the counts so far", now, [&l, seen] { *seen = l.counts(); }, 0});
    l.add({"the next count, then " + what, [&l, seen] { return l.counts() > *seen; }, std::move(act),
           int(speed * 1000) + 1500});
}

void pauseAfterTheNextCount(Lesson& l, float speed, std::function<void()> then)
{
    afterTheNextCount(l, speed, "Pause", [&l] { xinput::click(*l.widget(l.main.cmdStop)); });
    l.add({"the pause dialog on screen with the keyboard", [&l] { return l.pauseOnScreen(); }, std::move(then),
           int(2 * speed * 1000) + 1500});
}

void goesOn(Lesson& l)
{
    l.add({"the pause dialog gone and the run going on", [&l] { return l.pauseGone() && l.running(); }, nothing});
}
void stopped(Lesson& l)
{
    l.add({"the pause dialog gone and the program idle",
           [&l] { return l.pauseGone() && l.idle() && managed(l.shown()); }, nothing});
}
std::function<void()> clickOn(Lesson& l, tk::Control& c) { return [&l, &c] { xinput::click(*l.widget(c)); }; }

// The close box `afterMs` after the step before: the Quit question within a second, answered No; the
// run goes on, as a count after it shows (at speed 600 no count comes in the test's time: the run
// still going a second later).
void closeBoxAnsweredNo(Lesson& l, float speed, int afterMs)
{
    auto counted = std::make_shared<int>(0);
    l.add({"the close box", now, [&l] { x11::askToClose(l.mainX); }, 0, afterMs});
    l.add({"the Quit question on screen", [&l] { return l.asking(); },
           [&l, counted] {
               *counted = l.counts();
               l.answer(QMessageBox::No);
           },
           1000});
    const bool noCount = speed > 60;
    l.add({"the question gone and the run going on",
           [&l, counted, noCount] {
               return l.answered() && l.running() && managed(l.shown()) && (noCount || l.counts() > *counted);
           },
           nothing, noCount ? 1500 : int(speed * 1000) + 1500, noCount ? 1000 : 0});
}

// The window changed by the window manager or the user in a wait: the counters stand across it by the
// count that ends the wait.
void changeInAWait(Lesson& l, float speed, const std::string& what, std::function<void()> change,
                   std::function<bool()> onServer)
{
    auto seen = std::make_shared<int>(0);
    l.add({what, now, [&l, seen, change = std::move(change)] {
               *seen = l.counts();
               change();
           },
           0, 200});
    l.add({what + " on the server, the counters across the window by the next count",
           [&l, seen, onServer = std::move(onServer)] { return onServer() && l.counts() > *seen && l.countersFit(); },
           nothing, int(speed * 1000) + 1500});
}

// A lesson with `counters` counters: at every quarter of a second Pause between waits, Continue by
// Enter, Pause and Stop; at every second Pause in the first wait, Continue, the close box in a later
// wait answered No, the window maximised, restored and made larger a wait each, Pause and Stop; with
// two counters at every five seconds the close box in the first wait answered No, Pause in a later
// wait and Stop; at every ten minutes the close box in the first wait answered No, then Yes, which
// ends the program.
void lesson(int counters)
{
    Lesson l(counters, 1);
    tk::CommandButton& stopit = l.pause->cmdStopit;
    tk::CommandButton& cont = l.pause->cmdContinue;

    start(l, 0.25f);
    pauseAfterTheNextCount(l, 0.25f, [] { xinput::key(xinput::Return); });
    goesOn(l);
    pauseAfterTheNextCount(l, 0.25f, clickOn(l, stopit));
    stopped(l);

    start(l, 1);
    pauseNow(l, 1, 300, clickOn(l, cont));
    goesOn(l);
    closeBoxAnsweredNo(l, 1, 400);
    auto before = std::make_shared<QSize>();
    l.add({"the window's size", now, [&l, before] { *before = x11::rootGeometry(l.mainX).size(); }, 0});
    changeInAWait(l, 1, "maximised", [&l] { x11::askManager(l.mainX, x11::ShownState::Maximised); }, [&l, before] {
        return x11::maximised(l.mainX) && x11::rootGeometry(l.mainX).width() > before->width();
    });
    changeInAWait(l, 1, "restored", [&l] { x11::askManager(l.mainX, x11::ShownState::Normal); }, [&l, before] {
        return !x11::maximised(l.mainX) && x11::rootGeometry(l.mainX).size() == *before;
    });
    changeInAWait(l, 1, "made larger",
                  [&l, before] {
                      const std::uint32_t size[] = {std::uint32_t(before->width() + 120),
                                                    std::uint32_t(before->height() + 60)};
                      xcb_configure_window(x11::connection(), l.mainX, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                           size);
                      xcb_flush(x11::connection());
                  },
                  [&l, before] { return x11::rootGeometry(l.mainX).size() == *before + QSize(120, 60); });
    pauseNow(l, 1, 400, clickOn(l, stopit));
    stopped(l);

    if (counters == 2) {
        start(l, 5);
        closeBoxAnsweredNo(l, 5, 1500);
        pauseAfterTheNextCount(l, 5, clickOn(l, stopit));
        stopped(l);
    }

    start(l, 600);
    closeBoxAnsweredNo(l, 600, 500);
    l.add({"the close box again", now, [&l] { x11::askToClose(l.mainX); }, 0});
    l.add({"the Quit question on screen again", [&l] { return l.asking(); }, [&l] { l.answer(QMessageBox::Yes); },
           1000});
    l.add({"the program ended, its main window gone from the server",
           [&l] { return l.program.ended() && !x11::viewable(l.mainX); }, nothing});

    EXPECT_TRUE(l.take(50000));
}

TEST(RondeloLessonX11, ALessonWithOneCounter)
{
    smoke::app();
    lesson(1);
}

TEST(RondeloLessonX11, ALessonWithTwoCounters)
{
    smoke::app();
    lesson(2);
}

}  // namespace
