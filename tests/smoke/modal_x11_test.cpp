// Modal windows on a real X server with a window manager (x11_server.h), opened and closed many
// times: rondelo's pause dialog (Pause during a run, then Continue or Stop) and pelorin's New User
// dialogs (first name, surname, birth month and year). Each one must be mapped and managed by the
// window manager, as the X server tells, and take the keyboard: the server's focus window is the
// dialog's, and keys pressed on the server's keyboard act there. Clicks and keys are real input
// (XTest, x_input.h). A dialog that is not on screen in time fails the test and is closed, so that
// the program's modal loop ends and the run goes on.
//
// The number of cycles of each program is CLASSROOM_MODAL_CYCLES (CI's default below); by hand, e.g.
//   CLASSROOM_MODAL_CYCLES=3000 CLASSROOM_WM=xfwm4 build/tests/smoke/test_modal_x11
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>

#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "menus/frmMenu.h"
#include "menus/pupildialogs.h"
#include "smoke_util.h"
#include "x11_server.h"
#include "x_input.h"

namespace {

// CI's cycles of each program: 200 pause dialogs and 800 New User dialogs, each in under a minute.
constexpr int defaultCycles = 200;
// A dialog is on screen within this time or counts as never shown.
constexpr int onScreenMs = 5000;

int cycles() { return x11::envCount("CLASSROOM_MODAL_CYCLES", defaultCycles); }

// Whatever hangs, the test program ends after two seconds a round (the rounds take a fraction of that).
[[maybe_unused]] const bool onXServer = (x11::useServer(unsigned(60 + 2 * cycles())), true);

// What the X server says of a top-level widget's window.
struct OnScreen {
    xcb_window_t window = 0;
    bool viewable = false;     // mapped, and all its ancestors too
    bool normalState = false;  // WM_STATE says Normal: the window manager manages it
    bool hasFocus = false;     // the server's input focus window
    std::string text() const
    {
        std::ostringstream out;
        out << "viewable " << viewable << ", WM_STATE normal " << normalState << ", X focus " << hasFocus
            << ", X window 0x" << std::hex << window;
        return out.str();
    }
};

OnScreen onScreen(QWidget& widget)
{
    const xcb_window_t window = x11::windowOf(widget);
    return {window, x11::viewable(window), x11::wmState(window) == x11::WmState::Normal, x11::inputFocus() == window};
}

std::string qtName(const QObject* object)
{
    return object ? object->objectName().toStdString() + " (" + object->metaObject()->className() + ")" : "none";
}

// Runs a program's modal windows round after round from the event loop, and counts the ones that
// never came on screen.
class ModalCycles : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    int rounds = cycles();
    int shown = 0;
    int neverShown = 0;
    QEventLoop done;

    // Runs `step` once `ready` holds, polling from the event loop; `late` runs instead after `ms`.
    void when(std::function<bool()> ready, std::function<void()> step, std::function<void()> late, int ms = 10000)
    {
        auto* poll = new QTimer(qApp);
        QElapsedTimer started;
        started.start();
        QObject::connect(poll, &QTimer::timeout, qApp, [=] {
            const bool now = ready();
            if (!now && started.elapsed() < ms)
                return;
            poll->stop();
            poll->deleteLater();
            (now ? step : late)();
        });
        poll->start(5);
    }
    // For a wait that must not time out: the rounds end with a failure.
    void when(std::function<bool()> ready, std::function<void()> step, const char* what)
    {
        when(std::move(ready), std::move(step), [this, what] {
            ADD_FAILURE() << "timed out waiting for " << what;
            done.quit();
        });
    }

    // Runs `step` once the modal window is on screen with the keyboard: mapped, managed by the window
    // manager, and the X server's focus window, with Qt's focus on one of its widgets. Otherwise the
    // test fails, and the window is closed by `close` so that the program's modal loop ends.
    void whenOnScreen(tk::Program& program, tk::qt::QtFace& face, tk::Window& window, std::function<void()> step,
                      std::function<void()> close)
    {
        auto ready = [&program, &face, &window] {
            QWidget* widget = face.widgetFor(window);
            if (program.topModal() != &window || !widget || !widget->isVisible())
                return false;
            QWidget* focus = QApplication::focusWidget();
            const OnScreen seen = onScreen(*widget);
            return seen.viewable && seen.normalState && seen.hasFocus && focus && widget->isAncestorOf(focus) &&
                   QGuiApplication::focusWindow() == widget->windowHandle();
        };
        auto late = [this, &program, &face, &window, close = std::move(close)] {
            ++neverShown;
            QWidget* widget = face.widgetFor(window);
            ADD_FAILURE() << window.name() << " (modal window " << shown + neverShown << ") not on screen after "
                          << onScreenMs << " ms: " << (widget ? onScreen(*widget).text() : std::string("no widget"))
                          << (program.topModal() == &window ? "" : "; not the top modal window") << "; Qt's focus window "
                          << qtName(QGuiApplication::focusWindow()) << ", focus widget "
                          << qtName(QApplication::focusWidget()) << " in "
                          << qtName(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr);
            program.run(close);
        };
        when(ready, [this, step = std::move(step)] { ++shown; step(); }, std::move(late), onScreenMs);
    }

    // A key pressed on the server's keyboard: the server gives it to its focus window.
    static void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { xinput::key(which, modifiers); }
    static void type(const char* text) { xinput::type(text); }
    // A click on the screen where the widget is, once it is in front there.
    static void click(const QWidget& widget)
    {
        EXPECT_TRUE(x11::waitFor([&widget] { return xinput::reaches(widget); }))
            << qtName(&widget) << " is not in front on the screen";
        xinput::click(widget);
    }

    void runRounds()
    {
        done.exec();
        EXPECT_EQ(neverShown, 0) << "of " << shown + neverShown << " modal windows";
        std::printf("%d modal windows on screen, %d never shown\n", shown, neverShown);
    }
};

// --- rondelo: Pause during a run; the pause dialog; Continue (Enter) or Stop (Space on its button) ---

class RondeloPause : public ModalCycles {
protected:
    rondelo::Rondelo program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
    rondelo::frmMain* mainWindow = nullptr;
    rondelo::frmPaused* pause = nullptr;
    int round = 0;

    QWidget* widget(const tk::Control& c) { return face.widgetFor(c); }
    void click(const tk::Control& c) { ModalCycles::click(*widget(c)); }
    bool idle() { return !program.topModal() && widget(mainWindow->cmdStart)->isEnabled(); }

    void start()
    {
        when([this] { return idle(); }, [this] {
            requestPause();
            click(mainWindow->cmdStart);
        }, "rondelo idle");
    }
    void requestPause()
    {
        const int counted = program.session.countsMade;
        when([this, counted] { return !program.topModal() && program.session.countsMade > counted; },
             [this] {
                 click(mainWindow->cmdStop);
                 whenOnScreen(program, face, *pause, [this] { choose(); }, [this] {
                     program.session.pauseChoice = rondelo::PauseChoice::Stop;
                     pause->Unload();
                     next();
                 });
             },
             "a count");
    }
    // Every eighth round goes on counting (Enter, or Space on Continue, which has the focus): its
    // second of rest after Continue is the longest part. The last round stops.
    void choose()
    {
        // The keyboard is with the button the program gives the focus, Continue.
        QWidget* focused = pause->focused() ? widget(*pause->focused()) : nullptr;
        EXPECT_EQ(pause->focused(), &pause->cmdContinue) << "round " << round + 1;
        EXPECT_TRUE(focused && QApplication::focusWidget() == focused)
            << "round " << round + 1 << ": Qt's focus is on " << qtName(QApplication::focusWidget());
        if (++round % 8 == 0 && round < rounds) {
            key(round % 16 == 0 ? Qt::Key_Return : Qt::Key_Space);
            EXPECT_TRUE(x11::waitFor([this] { return !pause->Visible(); }))
                << "round " << round << ": Enter or Space did not continue";
            requestPause();
            return;
        }
        // From Continue, which has the focus, back to Stop, and Space presses it.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        key(Qt::Key_Space);
        EXPECT_TRUE(x11::waitFor([this] { return !pause->loaded(); }))
            << "round " << round << ": Shift+Tab and Space did not stop";
        next();
    }
    void next()
    {
        if (round < rounds)
            start();
        else
            when([this] { return idle(); }, [this] { done.quit(); }, "rondelo idle");
    }
};

TEST_F(RondeloPause, ThePauseDialogComesOnScreenAndTakesTheKeysEveryTime)
{
    QTimer* rescue = smoke::guard(15000, [this] { program.run([this] { program.End(); }); });
    program.run([this] { mainWindow = &program.win<rondelo::frmMain>(); });
    delete rescue;
    ASSERT_NE(mainWindow, nullptr);
    pause = &program.instance<rondelo::frmPaused>();
    // The quickest counts: each round waits for the pause, not for the counter. Faster is clicked as
    // the user clicks it, watching the speed go down (openbox can lose a click that comes while it
    // still handles the one before).
    for (int i = 0; i < 4; ++i) {
        const float before = program.settings.speed;
        click(mainWindow->cmdFaster);
        ASSERT_TRUE(x11::waitFor([&] { return program.settings.speed < before; }))
            << "click " << i + 1 << " on Faster not taken: speed " << program.settings.speed;
    }
    ASSERT_EQ(program.settings.speed, 0.0f);
    start();
    runRounds();
}

// --- pelorin: New User; first name and surname typed, month and year picked with the keys ---

class PelorinPupil : public ModalCycles {
protected:
    pelorin::Pelorin program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
    pelorin::frmMenu* menu = nullptr;
    int round = 0;

    void start()
    {
        when([this] { return !program.topModal() && face.widgetFor(menu->cmdUser)->isVisible(); }, [this] {
            ++round;
            askName<pelorin::frmChristian>(&pelorin::frmChristian::txtChristian, "Ann", [this] {
                askName<pelorin::frmSurname>(&pelorin::frmSurname::txtSurname, "Lee", [this] {
                    pick<pelorin::frmMonth>([this] { pick<pelorin::frmYear>([this] { next(); }); });
                });
            });
            click(*face.widgetFor(menu->cmdUser));
        }, "pelorin's main menu");
    }
    void next()
    {
        if (round < rounds)
            start();
        else
            done.quit();
    }
    template <class Dialog>
    void askName(tk::TextBox Dialog::*box, const char* name, std::function<void()> then)
    {
        Dialog& dialog = program.instance<Dialog>();
        whenOnScreen(program, face, dialog, [this, &dialog, box, name, then] {
            type(name);
            x11::waitFor([&] { return (dialog.*box).Text == name; });
            EXPECT_EQ((dialog.*box).Text, name) << "round " << round << ": typing into " << dialog.name();
            key(Qt::Key_Return);
            EXPECT_TRUE(x11::waitFor([&] { return !dialog.loaded(); })) << "round " << round << ": Enter on " << dialog.name();
            then();
        }, [&dialog, box, name, then] {
            (dialog.*box).Text = name;
            dialog.Unload();
            then();
        });
    }
    template <class Dialog>
    void pick(std::function<void()> then)
    {
        Dialog& dialog = program.instance<Dialog>();
        whenOnScreen(program, face, dialog, [this, &dialog, then] {
            key(Qt::Key_Down);
            x11::waitFor([&] { return dialog.List1.ListIndex == 0; });
            EXPECT_EQ(dialog.List1.ListIndex, 0) << "round " << round << ": Down on " << dialog.name();
            key(Qt::Key_Return);
            EXPECT_TRUE(x11::waitFor([&] { return !dialog.loaded(); })) << "round " << round << ": Enter on " << dialog.name();
            then();
        }, [&dialog, then] {
            dialog.List1.select(0);
            dialog.Unload();
            then();
        });
    }
};

TEST_F(PelorinPupil, TheNewUserDialogsComeOnScreenAndTakeTheKeysEveryTime)
{
    QTimer* rescue = smoke::guard(15000, [this] { program.run([this] { program.End(); }); });
    program.run([this] { menu = &program.win<pelorin::frmMenu>(); });
    delete rescue;
    ASSERT_NE(menu, nullptr);
    start();
    runRounds();
    EXPECT_EQ(program.pupil.firstName, "Ann");
}

}  // namespace
