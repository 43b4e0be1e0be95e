// rondelo on Qt's offscreen platform during the waits of a run that take no events: what the window
// system does to the main window meanwhile reaches the program after the wait.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_window.h"

namespace {

using rondelo::frmMain;

tk::WindowState shownState(const QWidget* window)
{
    if (window->windowState() & Qt::WindowMinimized)
        return tk::WindowState::Minimized;
    if (window->windowState() & Qt::WindowMaximized)
        return tk::WindowState::Maximized;
    return tk::WindowState::Normal;
}

class RondeloWaits : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    rondelo::Rondelo program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};

    // The title's wait, then the main window.
    frmMain& start()
    {
        program.run([&] { program.win<frmMain>(); });
        smoke::pump();
        return program.win<frmMain>();
    }
    QWidget* widget(const tk::Control& c) { return face.widgetFor(c); }
    void click(const tk::Control& c) { QTest::mouseClick(widget(c), Qt::LeftButton); }
    QWidget* window(const tk::Window& w) { return face.widgetFor(w); }
    int innerWidth(const tk::Window& w) { return dynamic_cast<tk::qt::WindowWidget*>(window(w))->inner()->width(); }
};

TEST_F(RondeloWaits, AMaximiseOrAResizeDuringATwoCounterWaitReachesTheCounters)
{
    frmMain& main = start();
    QWidget* shown = window(main);
    program.settings.numberOfCounters = 2;
    program.settings.speed = 0.5f;
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"maximise", [&] { shown->setWindowState(Qt::WindowMaximized); }},
        {"resize", [&] { shown->resize(shown->width() + 120, shown->height() + 60); }},
    };
    for (const Case& c : cases) {
        const QSize before = shown->size();
        // Inside the run's first wait, then Pause, held with it.
        bool inWait = false;
        QTimer::singleShot(200, qApp, [&] {
            inWait = face.inputBlocked();
            c.change();
            click(main.cmdStop);
        });
        rondelo::frmPaused2& pause = program.instance<rondelo::frmPaused2>();
        smoke::when([&] { return pause.Visible(); }, [&] { click(pause.cmdStopit); });
        EXPECT_TRUE(smoke::guarded(program, 10000, [&] { click(main.cmdStart); })) << c.name;
        EXPECT_TRUE(inWait) << c.name;
        smoke::pump();
        EXPECT_NE(shown->size(), before) << c.name;
        EXPECT_EQ(main.windowState(), shownState(shown)) << c.name;
        EXPECT_EQ(smoke::px(face, main.ScaleWidth()), innerWidth(main)) << c.name;
        for (const tk::Label* counter : {&main.lblCounter1, &main.lblCounter2})
            EXPECT_EQ(widget(*counter)->width(), innerWidth(main)) << c.name << " " << counter->name();
        shown->setWindowState(Qt::WindowNoState);
        smoke::pump();
    }
}

}  // namespace
