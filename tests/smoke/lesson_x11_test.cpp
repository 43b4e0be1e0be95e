// A teacher's lessons on a real X server with a window manager (x11_server.h), driven by real input
// through XTest (x_input.h).
//
// rondelo: Start, Pause in a wait and between two, Continue (a click or Enter), Stop, the window
// maximised, restored and resized in a wait, Predict (a wrong guess, the right one, and one left
// without an answer), and the close box in the first and in a later wait, answered No and then Yes;
// with one counter and with two, at the speeds a class uses.
//
// pelorin: from the start of the program, New User with the pupil's details typed into its dialogs, a
// year's page, an objective on it, a whole practice set answered on the keyboard, the results sheet,
// and back to the page and the main menu.
//
// What each step waits for is read from the X server: each window and box mapped and managed, the
// keyboard with the one in front, the windows gone once they are answered or left, the counters as
// wide as the window the server has.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "menus/frmMenu.h"
#include "menus/pupildialogs.h"
#include "menus/yearmenu.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_window.h"
#include "x11_server.h"
#include "x_input.h"

namespace {

using rondelo::frmMain;

// Whatever hangs, the test program ends after three minutes (it takes about one).
[[maybe_unused]] const bool onXServer = (x11::useServer(180), true);

// The X window of a widget that has one; 0 (no window, never viewable) otherwise.
xcb_window_t xOf(const QWidget* widget) { return widget ? xcb_window_t(widget->internalWinId()) : 0; }

// Mapped, with its ancestors, and managed: WM_STATE normal.
bool managed(const QWidget* widget)
{
    const xcb_window_t window = xOf(widget);
    return window && x11::viewable(window) && x11::wmState(window) == x11::WmState::Normal;
}

// On screen with the keyboard: managed, and the X server's focus window.
bool withKeyboard(const QWidget* widget) { return managed(widget) && x11::inputFocus() == xOf(widget); }

// The X window of the owner the program gives a window: a modal window's is the window it is opened
// over; other windows have none.
xcb_window_t ownerAsTheProgramSays(const tk::qt::QtFace& face, const tk::Window& w)
{
    return w.isModal() ? xOf(face.ownerWidget(&w)) : xcb_window_t(XCB_NONE);
}

// The program's windows that are shown, as the server has them, for a step that did not come.
std::string windowsOnServer(tk::Program& program, tk::qt::QtFace& face)
{
    std::string out = "shown:";
    for (tk::Window* w : program.windows())
        if (const QWidget* widget = w->loaded() && w->Visible() ? face.widgetFor(*w) : nullptr) {
            const xcb_window_t x = xOf(widget);
            out += " " + w->name() + (managed(widget) ? "" : " (not managed)") +
                   (x11::maximised(x) ? " (maximised)" : "") + (x11::inputFocus() == x ? " (the keyboard's)" : "");
        }
    if (QWidget* box = QApplication::activeModalWidget(); box && !face.windowOf(box))
        out += "; a box \"" + box->windowTitle().toStdString() + "\"" + (withKeyboard(box) ? " with the keyboard" : "");
    return out;
}

// The program started: its title's wait, then its first window.
template <class First, class Program>
First& started(Program& program)
{
    program.run([&] { program.template win<First>(); });
    smoke::pump();
    return program.template win<First>();
}

// One step of a lesson: once `ready` holds (no sooner than `afterMs` after the step before), `act`
// runs; `ready` not holding within `withinMs` after that fails the lesson.
struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    int withinMs = 3000;
    int afterMs = 0;
};

// The steps of a lesson, taken from the program's event loop, whichever wait or dialog of the program
// runs it; `state` tells what the server and the program show, for a step that did not come.
class Steps {
public:
    Steps(tk::Program& program, std::function<std::string()> state) : program_(program), state_(std::move(state)) {}

    void add(Step step) { steps_.push_back(std::move(step)); }

    // Takes the steps, each as soon as it may; gives whether all came in time.
    bool take(int limitMs)
    {
        QElapsedTimer since;
        since.start();
        std::size_t next = 0;
        bool failed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (next >= steps_.size() || failed)
                return;
            Step& s = steps_[next];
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
                              << state_();
                // The program ends, whichever wait it is in, so that the test does not hang.
                program_.run([this] { program_.End(); });
            }
        });
        poll.start(5);
        x11::waitFor([&] { return failed || next >= steps_.size(); }, limitMs);
        EXPECT_EQ(next, steps_.size()) << "the lesson ended before its last step";
        return !failed && next == steps_.size();
    }

private:
    tk::Program& program_;
    std::function<std::string()> state_;
    std::vector<Step> steps_;
};

// A window or box (`find` gives it while it is open) on screen with the keyboard, answered by `keys`,
// then gone from the server.
void answered(Steps& steps, const std::string& what, std::function<QWidget*()> find, std::function<void()> keys)
{
    auto shown = std::make_shared<xcb_window_t>(0);
    steps.add({what + " on screen with the keyboard",
               [find] {
                   const QWidget* w = find();
                   return w && withKeyboard(w);
               },
               [find, shown, keys = std::move(keys)] {
                   *shown = xOf(find());
                   keys();
               }});
    steps.add({what + " answered, gone from the server", [shown] { return !x11::viewable(*shown); }, [] {}});
}

// The message box saying `text`, while it is open.
std::function<QWidget*()> boxSaying(const QString& text)
{
    return [text]() -> QWidget* {
        QMessageBox* box = smoke::openMessageBox();
        return box && box->text() == text ? box : nullptr;
    };
}

// `text` typed, then Enter.
std::function<void()> typing(const std::string& text)
{
    return [text] {
        xinput::type(text);
        xinput::key(xinput::Return);
    };
}
std::function<void()> pressing(std::uint32_t keysym) { return [keysym] { xinput::key(keysym); }; }

std::function<void()> clickOn(tk::qt::QtFace& face, const tk::Control& c)
{
    return [&face, &c] { xinput::click(*face.widgetFor(c)); };
}

QString textOf(QWidget* label) { return qobject_cast<QLabel*>(label)->text(); }

// --- rondelo ---

// Calls `seen` at each paint of the widgets it watches, before they paint.
class PaintWatch : public QObject {
public:
    std::function<void()> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && seen)
            seen();
        return false;
    }
};

// rondelo with its main window on screen.
class Lesson {
public:
    Lesson(int counters, float speed)
    {
        program.settings.numberOfCounters = std::int16_t(counters);
        program.settings.speed = speed;
        // The second counter counts in twos beside the first in ones.
        program.settings.firstStep2 = 2;
        mainX = x11::windowOf(*shown());
        widget(main.lblCounter1)->installEventFilter(&counterPainted);
        pause = counters == 2 ? static_cast<rondelo::PauseDialog*>(&program.instance<rondelo::frmPaused2>())
                              : &program.instance<rondelo::frmPaused>();
    }

    rondelo::Rondelo program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
    frmMain& main = started<frmMain>(program);
    Steps steps{program, [this] { return state(); }};
    rondelo::PauseDialog* pause = nullptr;
    xcb_window_t mainX = 0;
    // Each paint of the first counter: a count is on screen as it is painted.
    PaintWatch counterPainted;

    QWidget* shown() { return face.widgetFor(main); }
    QWidget* widget(const tk::Control& c) { return face.widgetFor(c); }
    QWidget* pauseWidget() { return pause->loaded() ? face.widgetFor(*pause) : nullptr; }
    bool running() { return !program.ended() && !widget(main.cmdStart)->isEnabled(); }
    bool idle() { return !program.ended() && widget(main.cmdStart)->isEnabled() && !program.topModal(); }
    // The run is inside a wait: with two counters the waits take no input, and between two the run
    // takes what came (DoEvents); with one, the test's steps run only inside the waits.
    bool inAWait() { return program.settings.numberOfCounters == 1 || face.inputBlocked(); }
    int counts() { return program.session.countsMade; }

    // The pause dialog on screen with the keyboard, or gone from it.
    bool pauseOnScreen() { return withKeyboard(pauseWidget()); }
    bool pauseGone() { return !x11::viewable(xOf(pauseWidget())); }

    // The Quit question on screen.
    bool asking()
    {
        QMessageBox* box = smoke::openMessageBox();
        // In front where its buttons are, as the user clicks one of them.
        return box && box->text() == "Are you sure you want to Quit?" && managed(box) &&
               xinput::reaches(*box->button(QMessageBox::Yes)) && xinput::reaches(*box->button(QMessageBox::No));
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

    // What the server and the program show, for a step that did not come.
    std::string state()
    {
        const QWidget* inner = dynamic_cast<tk::qt::WindowWidget*>(shown())->inner();
        return "main window " + x11::text(x11::rootGeometry(mainX)) + (x11::maximised(mainX) ? " maximised" : "") +
               " on the server, " + x11::text(shown()->geometry()) + " in Qt, inner width " +
               std::to_string(inner->width()) + ", counters " + std::to_string(widget(main.lblCounter1)->width()) +
               " and " + std::to_string(widget(main.lblCounter2)->width()) + " wide; " + std::to_string(counts()) +
               " counts" + (program.ended() ? ", ended" : "") + (running() ? ", running" : "") +
               (pauseOnScreen() ? ", pause dialog on screen" : "") + (smoke::openMessageBox() ? ", a box open" : "") +
               "; " + windowsOnServer(program, face);
    }

    void add(Step step) { steps.add(std::move(step)); }
    bool take(int limitMs) { return steps.take(limitMs); }

private:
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

// The window changed by the window manager or the user in a wait, `afterMs` after the step before: the
// count that ends the wait in which the server has the change is painted with the counters across the
// window as the server has it. The test sees the change on the server inside a wait (a round trip of
// its own); the first count painted after that ends a wait the server had it in.
void changeInAWait(Lesson& l, float speed, const std::string& what, std::function<void()> change,
                   std::function<bool()> onServer, int afterMs = 200)
{
    auto countsSeen = std::make_shared<int>(0);
    // What the server and the program showed as that count was painted, where the counters did not fit.
    auto painted = std::make_shared<std::optional<std::string>>();
    l.add({what, now, std::move(change), 0, afterMs});
    l.add({what + " on the server", [&l, onServer = std::move(onServer)] { return l.inAWait() && onServer(); },
           [&l, countsSeen, painted] {
               *countsSeen = l.counts();
               l.counterPainted.seen = [&l, countsSeen, painted] {
                   if (!*painted && l.counts() > *countsSeen)
                       *painted = l.countersFit() ? std::string() : l.state();
               };
           },
           int(speed * 1000) + 1500});
    l.add({"the count that ends that wait painted", [painted] { return painted->has_value(); },
           [&l, what, painted] {
               l.counterPainted.seen = nullptr;
               EXPECT_TRUE((*painted)->empty()) << "the count that ended the wait the window was " << what
                                                << " in was painted with the counters of its old size; "
                                                << **painted;
           },
           int(speed * 1000) + 1500});
}

// A guess the class makes in Predict: the next number on a counter, the number it shows now (wrong), or
// none (the input box left with Escape).
enum class Guess { Right, Wrong, None };
struct Prediction {
    int counter;
    Guess guess;
};

// What the class says comes next on a counter: the number it shows and the step the teacher set (the
// lessons never change a step), or for a wrong guess the number it shows.
std::string guessed(Lesson& l, int counter, Guess guess)
{
    const double shown = textOf(l.widget(counter == 1 ? l.main.lblCounter1 : l.main.lblCounter2)).toDouble();
    const double step = counter == 1 ? l.program.settings.firstStep1 : l.program.settings.firstStep2;
    return QString::number(guess == Guess::Right ? shown + step : shown).toStdString();
}

// The input box asking `prompt`, while it is open.
std::function<QWidget*()> inputBoxAsking(const QString& prompt)
{
    return [prompt]() -> QWidget* {
        QInputDialog* box = smoke::openBox<QInputDialog>();
        return box && box->labelText() == prompt ? box : nullptr;
    };
}

// Predict clicked in the pause dialog: each prediction typed into the input box that asks for it, and
// the box that answers it ("Well done!", "Try again.", none for no answer) taken with Enter.
void predict(Lesson& l, const std::vector<Prediction>& predictions)
{
    l.add({"Predict", now, clickOn(l.face, l.pause->cmdPredict), 0});
    for (const Prediction p : predictions) {
        const QString prompt = l.program.settings.numberOfCounters == 1
                                   ? QStringLiteral("What is the next number?")
                                   : QStringLiteral("What is the next number for counter %1?").arg(p.counter);
        answered(l.steps, "the input box \"" + prompt.toStdString() + "\"", inputBoxAsking(prompt),
                 p.guess == Guess::None ? pressing(xinput::Escape)
                                        : std::function<void()>([&l, p] { typing(guessed(l, p.counter, p.guess))(); }));
        if (p.guess != Guess::None) {
            const QString reply = p.guess == Guess::Right ? QStringLiteral("Well done!") : QStringLiteral("Try again.");
            answered(l.steps, "the box \"" + reply.toStdString() + "\"", boxSaying(reply), pressing(xinput::Return));
        }
    }
}

// Back in the pause dialog after Predict, Continue: the run goes on with the numbers predicted.
void goesOnAsPredicted(Lesson& l)
{
    const int counters = l.program.settings.numberOfCounters;
    auto predicted = std::make_shared<std::vector<QString>>();
    auto shown = [&l, counters] {
        std::vector<QString> numbers{textOf(l.widget(l.main.lblCounter1))};
        if (counters == 2)
            numbers.push_back(textOf(l.widget(l.main.lblCounter2)));
        return numbers;
    };
    l.add({"the pause dialog back with the keyboard", [&l] { return l.pauseOnScreen(); },
           [&l, predicted, counters] {
               for (int c = 1; c <= counters; ++c)
                   predicted->push_back(QString::fromStdString(guessed(l, c, Guess::Right)));
               xinput::click(*l.widget(l.pause->cmdContinue));
           }});
    l.add({"the run going on, the next count the numbers predicted",
           [&l, predicted, shown] { return l.pauseGone() && l.running() && shown() == *predicted; }, nothing, 2500});
}

// A lesson with `counters` counters: at every quarter of a second Pause between waits, Continue by
// Enter, Pause and Stop; at every second Pause in the first wait, Continue, the close box in a later
// wait answered No, the window maximised, restored and made larger a wait each, Pause and Predict (with
// one counter a wrong guess, then the right one; with two the first counter's right guess, the
// second's wrong one, then its right one), Continue with the numbers predicted, Pause between waits
// and Predict left without an answer, then Stop; with two counters at every five seconds the close box
// in the first wait answered No, Pause in a later wait and Stop; at every ten minutes the close box in
// the first wait answered No, then Yes, which ends the program.
void lesson(int counters)
{
    Lesson l(counters, 1);
    tk::CommandButton& stopit = l.pause->cmdStopit;
    tk::CommandButton& cont = l.pause->cmdContinue;

    start(l, 0.25f);
    pauseAfterTheNextCount(l, 0.25f, [] { xinput::key(xinput::Return); });
    goesOn(l);
    pauseAfterTheNextCount(l, 0.25f, clickOn(l.face, stopit));
    stopped(l);

    start(l, 1);
    pauseNow(l, 1, 300, clickOn(l.face, cont));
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
    pauseNow(l, 1, 400, nothing);
    predict(l, counters == 1 ? std::vector<Prediction>{{1, Guess::Wrong}, {1, Guess::Right}}
                             : std::vector<Prediction>{{1, Guess::Right}, {2, Guess::Wrong}, {2, Guess::Right}});
    goesOnAsPredicted(l);
    pauseAfterTheNextCount(l, 1, nothing);
    predict(l, {{1, Guess::None}});
    l.add({"the pause dialog back with the keyboard", [&l] { return l.pauseOnScreen(); }, clickOn(l.face, stopit)});
    stopped(l);

    if (counters == 2) {
        start(l, 5);
        closeBoxAnsweredNo(l, 5, 1500);
        pauseAfterTheNextCount(l, 5, clickOn(l.face, stopit));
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

// The window resized through the window manager, as the user drags its frame, at points across a wait
// from its start to its last hundredth of a second, a larger size each time: the count that ends the
// wait the server has a size in paints the counters across it. With one counter the waits take the
// user's input; with two they take none.
void resizesAcrossAWait(int counters)
{
    Lesson l(counters, 1);
    start(l, 1);
    auto before = std::make_shared<QSize>();
    l.add({"the window's size", now, [&l, before] { *before = x11::rootGeometry(l.mainX).size(); }, 0});
    const int intoTheWaitMs[] = {0, 250, 500, 750, 850, 900, 950, 970, 980, 990};
    int larger = 0;
    for (const int afterMs : intoTheWaitMs) {
        larger += 16;
        auto size = [before, larger] { return *before + QSize(larger, larger / 2); };
        afterTheNextCount(l, 1, "a wait of the run", nothing);
        changeInAWait(
            l, 1, "resized " + std::to_string(afterMs) + " ms after its count",
            [&l, size] { x11::askToResize(l.mainX, size()); },
            [&l, size] { return x11::rootGeometry(l.mainX).size() == size(); }, afterMs);
    }
    pauseAfterTheNextCount(l, 1, clickOn(l.face, l.pause->cmdStopit));
    stopped(l);
    EXPECT_TRUE(l.take(60000));
}

TEST(RondeloLessonX11, AResizeAnywhereInAWaitOfOneCounterFitsTheCountThatEndsIt)
{
    smoke::app();
    resizesAcrossAWait(1);
}

TEST(RondeloLessonX11, AResizeAnywhereInAWaitOfTwoCountersFitsTheCountThatEndsIt)
{
    smoke::app();
    resizesAcrossAWait(2);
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

// --- pelorin ---

// pelorin with its main menu on screen.
class PelorinLesson {
public:
    pelorin::Pelorin program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
    pelorin::frmMenu& menu = started<pelorin::frmMenu>(program);
    Steps steps{program, [this] { return state(); }};

    QWidget* widget(const tk::Control& c) { return face.widgetFor(c); }
    // The window's widget while it is shown.
    QWidget* shown(tk::Window& w) { return w.loaded() && w.Visible() ? face.widgetFor(w) : nullptr; }

    // What the server and the practice window show, for a step that did not come.
    std::string state()
    {
        std::string out = windowsOnServer(program, face);
        pelorin::Form1& practice = program.instance<pelorin::Form1>();
        if (shown(practice)) {
            auto* box = qobject_cast<QLineEdit*>(widget(practice.txtAnswer));
            out += "; the practice window shows \"" + textOf(widget(practice.lblNum1)).toStdString() + " " +
                   textOf(widget(practice.lblOpp)).toStdString() + " " + textOf(widget(practice.lblNum2)).toStdString() +
                   "\", \"" + textOf(widget(practice.lblMessage)).toStdString() + "\", its answer box \"" +
                   box->text().toStdString() + "\"" + (box->isVisible() ? "" : " hidden") +
                   (box->isEnabled() ? "" : " disabled") + (QApplication::focusWidget() == box ? " with the focus" : "");
        }
        return out;
    }

    // The modal dialog `Dialog` while it is the one in front.
    template <class Dialog>
    std::function<QWidget*()> dialog()
    {
        return [this] {
            Dialog& d = program.instance<Dialog>();
            return program.topModal() == &d ? shown(d) : nullptr;
        };
    }
};

// The answer to the question the practice window shows, worked out from its labels as the pupil does.
std::string answerShown(PelorinLesson& l, pelorin::PracticeWindow& practice)
{
    const double a = textOf(l.widget(practice.lblNum1)).toDouble(), b = textOf(l.widget(practice.lblNum2)).toDouble();
    const QString sign = textOf(l.widget(practice.lblOpp));
    const double answer = sign == "+" ? a + b : sign == "-" ? a - b : sign == "x" ? a * b : a / b;
    return QString::number(answer).toStdString();
}

// The age the main menu tells a pupil born in March `years` years before this year.
std::string ageBornInMarch(int years, int thisMonth)
{
    const int months = years * 12 + thisMonth - 3;
    const int m = months % 12;
    return "This month you are " + std::to_string(months / 12) + " years and " + std::to_string(m) +
           (m == 1 ? " month old." : " months old.");
}

// A pupil's lesson: New User with the pupil's details typed and picked on the keyboard, Year 2's page,
// its addition facts to 10, a whole set answered on the keyboard (started with the green button, then
// Enter for each check and question), the box at its end, the results sheet in front with the
// keyboard, its Back button, the page with the keyboard again, its back link to the main menu.
TEST(PelorinLessonX11, NewUserAPracticeSetTheResultsSheetAndBack)
{
    using namespace pelorin;
    smoke::app();
    PelorinLesson l;
    Steps& steps = l.steps;
    auto menuWithKeyboard = [&l] { return !l.program.topModal() && withKeyboard(l.shown(l.menu)); };
    const tk::DateTime today = l.program.clock().now();

    steps.add({"the main menu on screen with the keyboard", menuWithKeyboard, clickOn(l.face, l.menu.cmdUser), 5000});
    answered(steps, "the first-name dialog", l.dialog<frmChristian>(), typing("Ann"));
    answered(steps, "the surname dialog", l.dialog<frmSurname>(), typing("Lee"));
    // In a list with no pick the first key picks the first row. March: the third row; the year seven
    // up from the last row, this year.
    answered(steps, "the birth-month dialog", l.dialog<frmMonth>(), [] {
        for (int i = 0; i < 3; ++i)
            xinput::key(xinput::Down);
        xinput::key(xinput::Return);
    });
    answered(steps, "the birth-year dialog", l.dialog<frmYear>(), [] {
        xinput::key(xinput::Down);
        xinput::key(xinput::End);
        for (int i = 0; i < 7; ++i)
            xinput::key(xinput::Up);
        xinput::key(xinput::Return);
    });
    steps.add({"the main menu greeting the pupil, with the keyboard",
               [&l, menuWithKeyboard, age = ageBornInMarch(7, today.month)] {
                   return menuWithKeyboard() && textOf(l.widget(l.menu.lblName)) == "Hello Ann Lee." &&
                          textOf(l.widget(l.menu.lblAge)).toStdString() == age;
               },
               clickOn(l.face, l.menu.lblY2)});

    YearMenuPage& page = l.program.instance<frmY2menu>();
    Form1& practice = l.program.instance<Form1>();
    steps.add({"Year 2's page maximised with the keyboard",
               [&l, &page] { return withKeyboard(l.shown(page)) && x11::maximised(xOf(l.shown(page))); },
               [&l, &page] { xinput::click(*l.widget(*page.objectiveLabel("Label1"))); }});
    // Shown maximised: a manager may give it the keyboard before it maximises it, and the button moves.
    steps.add({"the practice window maximised with the keyboard",
               [&l, &practice] {
                   return withKeyboard(l.shown(practice)) && x11::maximised(xOf(l.shown(practice))) &&
                          xinput::reaches(*l.widget(practice.CmdPlay));
               },
               clickOn(l.face, practice.CmdPlay)});
    const int questions = l.program.options.questionsPerSet;
    for (int q = 1; q <= questions; ++q) {
        // A new question: its numbers shown, no word yet, the answer box empty with the keyboard's focus.
        steps.add({"question " + std::to_string(q) + " on screen, the answer box with the keyboard",
                   [&l, &practice] {
                       auto* answerBox = qobject_cast<QLineEdit*>(l.widget(practice.txtAnswer));
                       return withKeyboard(l.shown(practice)) && QApplication::focusWidget() == answerBox &&
                              answerBox->isEnabled() && answerBox->text().isEmpty() &&
                              !textOf(l.widget(practice.lblNum1)).isEmpty() &&
                              textOf(l.widget(practice.lblMessage)).isEmpty();
                   },
                   [&l, &practice] { typing(answerShown(l, practice))(); }, q == 1 ? 6000 : 3000});
        if (q < questions)
            steps.add({"praise for answer " + std::to_string(q),
                       [&l, &practice] {
                           const QString said = textOf(l.widget(practice.lblMessage));
                           return !said.isEmpty() && said != "Try again";
                       },
                       pressing(xinput::Return)});
    }
    answered(steps, "the box at the end of the set", boxSaying("You have finished!"), pressing(xinput::Return));

    frmList& sheet = l.program.instance<frmList>();
    auto sheetX = std::make_shared<xcb_window_t>(0);
    steps.add({"the results sheet in front with the keyboard, its owner as the program says",
               [&l, &sheet, &page] {
                   const QWidget* shown = l.shown(sheet);
                   return withKeyboard(shown) && x11::stacksAbove(xOf(shown), xOf(l.shown(page))) &&
                          x11::stacksAbove(xOf(shown), xOf(l.shown(l.menu))) &&
                          x11::transientFor(xOf(shown)) == ownerAsTheProgramSays(l.face, sheet);
               },
               [&l, &sheet, sheetX] {
                   *sheetX = xOf(l.shown(sheet));
                   xinput::click(*l.widget(sheet.cmdExit));
               }});
    steps.add({"the sheet gone, the page with the keyboard again",
               [&l, &page, sheetX] {
                   return !x11::viewable(*sheetX) && withKeyboard(l.shown(page)) && l.shown(page)->isEnabled();
               },
               clickOn(l.face, page.lblBack)});
    steps.add({"the page gone, the main menu with the keyboard",
               [&l, &page, menuWithKeyboard] { return !l.shown(page) && menuWithKeyboard(); }, nothing});

    EXPECT_TRUE(steps.take(60000));
}

}  // namespace
