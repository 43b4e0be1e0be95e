// The Qt face's windows: their frames, and the close requests, resizes and window states the window
// system brings them.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "toolkit/qt/qt_frame_hints.h"
#include "toolkit_smoke.h"

namespace smoke {
namespace {

using QtFaceWindows = QtFaceSmoke;

// A main window that asks before it closes, as the programs' main windows do.
class frmAsks : public tk::Window {
public:
    explicit frmAsks(tk::Program& p) : tk::Window(p, "frmAsks") { cmdCount.onClick = [this] { ++clicks; }; }
    tk::CommandButton cmdCount{*this, "cmdCount"};
    int clicks = 0;

protected:
    void Form_Unload(int& cancel) override
    {
        if (program().MsgBox("Are you sure you want to Quit?", tk::MsgButtons::YesNo, tk::MsgIcon::Question) ==
            tk::MsgAnswer::Yes)
            program().End();
        cancel = 1;
    }
    void design() override
    {
        Caption = "Asks";
        setClientSize(4000, 2000);
        cmdCount.Caption = "Count";
        cmdCount.Move(150, 150, 1200, 495);
    }
};

// A window manager gives the keyboard back to the window a closed dialog stood over, also when that
// window takes no input now (a main menu disabled while a year page is open): the window that takes
// input gets it, so that keys are not lost.
TEST_F(QtFaceWindows, TheKeyboardGivenToADisabledWindowGoesToTheWindowThatTakesInput)
{
    frmSmoke& disabled = shown();
    frmModal& other = program.win<frmModal>();
    other.Show();
    disabled.setEnabled(false);
    smoke::pump();
    face.widgetFor(disabled)->activateWindow();
    smoke::pump();
    smoke::pump();
    EXPECT_EQ(QGuiApplication::focusWindow(), face.widgetFor(other)->windowHandle());
}

// The keyboard left in a window that takes no input, while the window in front is an icon, goes on
// to the window that takes input once there is one again (a practice set made an icon and closed: the
// main menu had the keyboard, the year page takes input again).
TEST_F(QtFaceWindows, TheKeyboardLeftInAWindowThatTakesNoInputGoesToTheWindowThatTakesItAgain)
{
    frmSmoke& menu = shown();
    frmAsks& page = program.win<frmAsks>();
    frmModal& practice = program.win<frmModal>();
    program.run([&] {
        page.Show();
        practice.Show();
        practice.setWindowState(tk::WindowState::Minimized);
        menu.setEnabled(false);
        page.setEnabled(false);
    });
    smoke::pump();
    face.widgetFor(menu)->activateWindow();
    smoke::pump();
    smoke::pump();
    ASSERT_EQ(QGuiApplication::focusWindow(), face.widgetFor(menu)->windowHandle());
    program.run([&] {
        practice.Unload();
        page.setEnabled(true);
    });
    smoke::pump();
    smoke::pump();
    EXPECT_EQ(QGuiApplication::focusWindow(), face.widgetFor(page)->windowHandle());
}

// A size the window system gives a window as it goes (a resize that came with a close) never reaches the
// program: shown again, the window has the program's size.
TEST_F(QtFaceWindows, AWindowShownAgainHasTheProgramsSize)
{
    frmSmoke& w = shown();
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* widget = face.widgetFor(w);
    program.run([&] { w.Hide(); });
    face.doEvents();
    widget->resize(700, 90);
    program.run([&] { w.Show(); });
    face.doEvents();
    EXPECT_EQ(widget->size(), QSize(face.px(w.ScaleWidth()), face.px(w.ScaleHeight())));
}

TEST_F(QtFaceWindows, TheCloseBoxOnlyAsksTheProgram)
{
    struct Case {
        const char* name;
        bool enabled, controlBox, closes;
    } cases[] = {
        {"enabled, with close box", true, true, true},
        {"disabled", false, true, false},
        {"without close box", true, false, false},
    };
    for (const Case& c : cases) {
        frmSmoke& w = shown();
        w.ControlBox = c.controlBox;
        w.setEnabled(c.enabled);
        QWidget* window = face.widgetFor(w);
        window->close();
        smoke::pump();
        EXPECT_EQ(!w.loaded(), c.closes) << c.name;
        EXPECT_EQ(window->isHidden(), c.closes) << c.name;
        w.setEnabled(true);
    }
}

TEST_F(QtFaceWindows, TheUsersResizeAndMaximiseReachTheWindow)
{
    frmSmoke& w = shown();
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    window->resize(window->width() + 40, window->height() + 20);
    smoke::pump();
    EXPECT_EQ(smoke::px(face, w.ScaleWidth()), window->width());
    EXPECT_EQ(smoke::px(face, w.ScaleHeight()), window->height());

    window->setWindowState(Qt::WindowMaximized);
    smoke::pump();
    EXPECT_EQ(w.windowState(), tk::WindowState::Maximized);
    // And back from the program's side.
    w.setWindowState(tk::WindowState::Normal);
    face.doEvents();
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(QtFaceWindows, AWindowRefusesAMinimiseOrMaximiseItHasNoBoxFor)
{
    // Window managers that ignore the hints offer these boxes on every window.
    struct Case {
        const char* name;
        bool minButton, maxButton;
        Qt::WindowState asked;
        tk::WindowState taken;
    } cases[] = {
        {"minimise with the box", true, true, Qt::WindowMinimized, tk::WindowState::Minimized},
        {"minimise without the box", false, true, Qt::WindowMinimized, tk::WindowState::Normal},
        {"maximise without the box", true, false, Qt::WindowMaximized, tk::WindowState::Normal},
    };
    for (const Case& c : cases) {
        frmSmoke& w = shown();
        w.MinButton = c.minButton;
        w.MaxButton = c.maxButton;
        face.doEvents();
        QWidget* window = face.widgetFor(w);
        window->setWindowState(c.asked);
        smoke::pump();
        smoke::pump();
        EXPECT_EQ(w.windowState(), c.taken) << c.name;
        EXPECT_EQ(bool(window->windowState() & c.asked), c.taken != tk::WindowState::Normal) << c.name;
        w.Unload();
        face.doEvents();
    }
}

TEST_F(QtFaceWindows, AMaximiseAndRestoreLeaveTheRestoredSizeAsItWas)
{
    frmSmoke& w = shown();
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    window->resize(600, 500);
    smoke::pump();
    ASSERT_EQ(smoke::px(face, w.ScaleWidth()), 600);
    // As the window system does it: the new size comes before the new state.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    smoke::pump();
    ASSERT_EQ(w.windowState(), tk::WindowState::Maximized);
    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    smoke::pump();
    EXPECT_EQ(w.windowState(), tk::WindowState::Normal);
    EXPECT_EQ(smoke::px(face, w.ScaleWidth()), window->width());
    EXPECT_EQ(smoke::px(face, w.ScaleHeight()), window->height());
    EXPECT_EQ(window->width(), 600);
}

TEST_F(QtFaceWindows, ASizeThatCameWhileMinimisedReachesTheProgramWhenTheWindowIsRestored)
{
    frmSmoke& w = shown();
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    window->windowHandle()->setWindowStates(Qt::WindowMinimized);
    smoke::pump();
    ASSERT_EQ(w.windowState(), tk::WindowState::Minimized);
    window->resize(500, 300);
    smoke::pump();
    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    smoke::pump();
    smoke::pump();
    EXPECT_EQ(w.windowState(), tk::WindowState::Normal);
    EXPECT_EQ(smoke::px(face, w.ScaleWidth()), window->width());
    EXPECT_EQ(smoke::px(face, w.ScaleHeight()), window->height());
}

TEST_F(QtFaceWindows, AWindowThatTakesNoInputGoesBackToTheStateTheProgramKeeps)
{
    // A disabled window refuses a minimise as it refuses a click, and the screen shows the program's
    // state again: at once, or, where the program unloads the window first, when it is next shown.
    for (bool unloadedFirst : {false, true}) {
        frmSmoke& w = shown();
        w.setEnabled(false);
        face.doEvents();
        QWidget* window = face.widgetFor(w);
        window->windowHandle()->setWindowStates(Qt::WindowMinimized);
        if (unloadedFirst) {
            window->setWindowState(Qt::WindowMinimized);
            w.Unload();
            smoke::pump();
            w.Show();
        }
        smoke::pump();
        smoke::pump();
        EXPECT_EQ(w.windowState(), tk::WindowState::Normal) << unloadedFirst;
        EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState) << unloadedFirst;
        EXPECT_TRUE(window->isVisible()) << unloadedFirst;
        w.Unload();
        face.doEvents();
    }
}

TEST_F(QtFaceWindows, APlaceTheProgramGivesLeavesTheStateOnScreenAsTheProgramHasIt)
{
    // Qt takes a resize or move of a maximised widget as the widget's own restore and leaves its
    // window maximised. The screen says what the program says all the same when the program places
    // a window shown again after it was unloaded maximised, or one whose maximise a wait holds back,
    // be the maximise taken after the wait or refused.
    struct Case {
        const char* name;
        bool inAWait, maxButton;
    } cases[] = {
        {"shown again", false, true},
        {"maximise held", true, true},
        {"maximise held and refused", true, false},
    };
    for (const Case& c : cases) {
        frmSmoke& w = shown();
        w.borderStyle = tk::BorderStyle::Sizable;
        w.MaxButton = c.maxButton;
        face.doEvents();
        QWidget* window = face.widgetFor(w);
        if (c.inAWait) {
            smoke::soon([&] {
                window->windowHandle()->setWindowStates(Qt::WindowMaximized);
                QCoreApplication::processEvents();
                program.run([&] { w.Move(w.Left() + 150, w.Top() + 150, w.Width() + 300, w.Height() + 150); });
            });
            program.wait(0.1, false);
        } else {
            window->windowHandle()->setWindowStates(Qt::WindowMaximized);
            smoke::pump();
            ASSERT_EQ(w.windowState(), tk::WindowState::Maximized);
            w.Unload();
            face.doEvents();
            w.Show();
        }
        smoke::pump();
        smoke::pump();
        const bool maximisedOnScreen = window->windowHandle()->windowStates() & Qt::WindowMaximized;
        EXPECT_EQ(maximisedOnScreen, c.maxButton && c.inAWait) << c.name;
        EXPECT_EQ(w.windowState() == tk::WindowState::Maximized, maximisedOnScreen) << c.name;
        if (!maximisedOnScreen) {
            EXPECT_EQ(window->size(), QSize(smoke::px(face, w.ScaleWidth()), smoke::px(face, w.ScaleHeight())))
                << c.name;
        }
        w.Unload();
        face.doEvents();
    }
}

TEST_F(QtFaceWindows, ACloseRequestWhileTheQuitQuestionIsOpenLeavesTheWindowOnScreen)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*)> closeAgain;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"from the window system, then No", user::closeBox, QMessageBox::No},
        {"by QWidget::close, then No", [](QWidget* w) { w->close(); }, QMessageBox::No},
        {"by QWidget::close, then Yes", [](QWidget* w) { w->close(); }, QMessageBox::Yes},
    };
    frmAsks& w = program.win<frmAsks>();
    w.Show();
    smoke::pump();
    QWidget* window = face.widgetFor(w);
    smoke::ShownMessageBoxes shownBoxes;
    for (const Case& c : cases) {
        bool onScreen = false, running = false, clicked = false;
        smoke::when([] { return smoke::openMessageBox() != nullptr; }, [&] {
            c.closeAgain(window);
            smoke::pump();
            onScreen = window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible();
            running = !program.ended() && w.Visible();
            user::click(smoke::openMessageBox()->button(c.answer));
            clicked = true;
        });
        const bool answered = smoke::guarded(program, 5000, [&] {
            user::closeBox(window);
            EXPECT_TRUE(QTest::qWaitFor([&] { return clicked && !smoke::openMessageBox(); }, 6000)) << c.name;
        });
        EXPECT_TRUE(answered) << c.name;
        EXPECT_TRUE(onScreen) << c.name;
        EXPECT_TRUE(running) << c.name;
        EXPECT_EQ(shownBoxes.boxes().size(), std::size_t(&c - cases + 1)) << c.name << ": asked once";
        if (c.answer == QMessageBox::Yes) {
            EXPECT_TRUE(program.ended()) << c.name;
            continue;
        }
        // Still usable: on screen, and it takes clicks.
        ASSERT_TRUE(window->windowHandle() && window->windowHandle()->isVisible()) << c.name;
        const int before = w.clicks;
        user::click(face.widgetFor(w.cmdCount));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.clicks == before + 1; }, 1000)) << c.name << ": " << w.clicks - before << " clicks";
    }
}

TEST(FrameHints, AWindowOffersTheFrameButtonsItsDesignGivesAndNoOthers)
{
    namespace m = tk::qt::motif;
    struct Case {
        const char* what;
        tk::BorderStyle border;
        bool controlBox, minButton, maxButton;
        std::uint32_t functions, decorations;
        Qt::WindowFlags buttons;
    } cases[] = {
        {"fixed, no control box", tk::BorderStyle::FixedSingle, false, false, false, m::move, m::border | m::title, {}},
        {"fixed, close only", tk::BorderStyle::FixedSingle, true, false, false, m::move | m::close, m::border | m::title | m::menu,
         Qt::WindowCloseButtonHint},
        {"fixed dialog, every button", tk::BorderStyle::FixedDialog, true, true, true, m::move | m::close | m::minimize | m::maximize,
         m::border | m::title | m::menu | m::minimizeButton | m::maximizeButton,
         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        {"sizable, no minimise", tk::BorderStyle::Sizable, true, false, true, m::move | m::resize | m::close | m::maximize,
         m::border | m::title | m::resizeHandle | m::menu | m::maximizeButton, Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint},
        {"sizable, every button", tk::BorderStyle::Sizable, true, true, true, m::move | m::resize | m::close | m::minimize | m::maximize,
         m::border | m::title | m::resizeHandle | m::menu | m::minimizeButton | m::maximizeButton,
         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        {"no border", tk::BorderStyle::None, false, false, false, 0, 0, {}},
    };
    tk::Program program("Frames");
    for (const Case& c : cases) {
        tk::Window window(program, "frmFrame");
        window.Caption = "Frame";
        window.borderStyle = c.border;
        window.ControlBox = c.controlBox;
        window.MinButton = c.minButton;
        window.MaxButton = c.maxButton;
        EXPECT_EQ(tk::qt::frameHints(window), (tk::qt::FrameHints{c.functions, c.decorations})) << c.what;
        const Qt::WindowFlags allButtons =
            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        EXPECT_EQ(tk::qt::frameFlags(window) & allButtons, c.buttons) << c.what;
    }
}

}  // namespace
}  // namespace smoke
