// rondelo on Qt's offscreen platform: the start-up as the program runs it, real counts on the main
// window, the pause dialog, and the toolbar at each edge, driven with real mouse and key events.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "counter/frmCountTitle.h"
#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "smoke_util.h"
#include "user_input.h"
#include "toolkit/qt/qt_window.h"

namespace {

using rondelo::frmMain;

// Runs `step` from the event loop once `ready` holds, polling; the run's waits take timers.
void when(std::function<bool()> ready, std::function<void()> step)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, ready = std::move(ready), step = std::move(step)] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start(10);
}

// Every text the label was painted with, each once, in order.
struct ShownTexts : QObject {
    QLabel* label;
    std::vector<std::string> texts;
    explicit ShownTexts(QLabel* l) : label(l) { label->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (texts.empty() || texts.back() != label->text().toStdString()))
            texts.push_back(label->text().toStdString());
        return false;
    }
};

class RondeloSmoke : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    rondelo::Rondelo program;
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};

    QWidget* widget(const tk::Control& c) { return face.widgetFor(c); }
    // A click on the control, queued: it is taken when the event loop next takes input.
    void click(const tk::Control& c) { user::click(widget(c)); }
    // A click on the control, and the event loop run until the program has taken it.
    void clickNow(const tk::Control& c)
    {
        click(c);
        smoke::pump();
    }
    QSize inner(const tk::Window& w) { return dynamic_cast<tk::qt::WindowWidget*>(face.widgetFor(w))->inner()->size(); }

    // Where the toolbar panel stands for each edge, in the main window's inner area.
    QRect toolbarAt(tk::Align edge, QSize area)
    {
        const int thickness = smoke::px(face, 655);
        switch (edge) {
        case tk::Align::Right:
            return {area.width() - thickness, 0, thickness, area.height()};
        case tk::Align::Left:
            return {0, 0, thickness, area.height()};
        default:
            return {0, 0, area.width(), thickness};
        }
    }
    // The toolbar's buttons stand in the panel, one slot of 600 twips after the other along it.
    void expectToolbar(frmMain& main, tk::Align edge, const char* name)
    {
        QWidget* panel = widget(main.Picture1);
        EXPECT_EQ(panel->geometry(), toolbarAt(edge, inner(main))) << name;
        int shown = 0;
        for (const frmMain::ToolbarSlot& s : main.toolbarSlots()) {
            QWidget* button = widget(*s.button);
            ASSERT_NE(button, nullptr) << s.button->name();
            EXPECT_EQ(button->parentWidget(), panel) << s.button->name();
            const int along = smoke::px(face, 600.0f * float(s.slot));
            const QPoint place = edge == tk::Align::Top ? QPoint(along, 0) : QPoint(0, along);
            EXPECT_EQ(button->pos(), place) << s.button->name() << " at the " << name;
            if (button->isVisible()) {
                ++shown;
                // Across the panel's thickness; along a side edge the last slots may run past a
                // window that is not tall enough, as the design has it.
                const QRect across = edge == tk::Align::Top ? button->geometry() : QRect(button->x(), 0, button->width(), 1);
                EXPECT_TRUE(panel->rect().contains(across)) << s.button->name() << " at the " << name;
            }
        }
        // Start, Pause, Faster, Slower, the one-counter mask button, Settings, the two font size
        // buttons, the two colour buttons, Move Toolbar, Help and Exit.
        EXPECT_EQ(shown, 13) << name;
    }
};

TEST_F(RondeloSmoke, HelpOpensInAWindowTheMainWindowOwns)
{
    program.run([&] { program.win<frmMain>(); });
    frmMain& main = program.win<frmMain>();
    QWidget* window = face.widgetFor(main);
    click(main.cmdHelp);
    EXPECT_TRUE(QTest::qWaitFor([] { return smoke::openHelpWindow() != nullptr; }));
    QWidget* help = smoke::openHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), window);
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), window->windowHandle());
}

TEST_F(RondeloSmoke, FromTheTitleToRealCountsThePauseDialogAndTheToolbarAtEachEdge)
{
    // --- start-up: the title for a little over four seconds, then the main window ---
    bool titleSeen = false, mainSeenEarly = true;
    QTimer::singleShot(2000, qApp, [&] {
        QWidget* title = face.widgetFor(program.instance<rondelo::frmCountTitle>());
        titleSeen = title && title->isVisible();
        QWidget* main = face.widgetFor(program.instance<frmMain>());
        mainSeenEarly = main && main->isVisible();
        if (title)
            smoke::savePng(title->grab().toImage(), "rondelo-title");
    });
    program.run([&] { program.win<frmMain>(); });
    smoke::pump();
    EXPECT_TRUE(titleSeen);
    EXPECT_FALSE(mainSeenEarly);
    EXPECT_FALSE(program.isLoaded<rondelo::frmCountTitle>());

    frmMain& main = program.win<frmMain>();
    QWidget* window = face.widgetFor(main);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Rondelo");
    expectToolbar(main, tk::Align::Top, "top");
    auto* counter1 = qobject_cast<QLabel*>(widget(main.lblCounter1));
    ASSERT_NE(counter1, nullptr);
    EXPECT_EQ(counter1->text(), "0");
    EXPECT_EQ(qobject_cast<QLabel*>(widget(main.lblCounter2))->text(), "");
    EXPECT_TRUE(counter1->font().bold());
    EXPECT_EQ(counter1->font().pointSizeF(), 104.0);
    EXPECT_EQ(counter1->width(), inner(main).width());
    EXPECT_EQ(counter1->y(), smoke::px(face, 800));

    // --- real counts: three clicks on Faster make a quarter of a second, then Start ---
    for (int i = 0; i < 3; ++i)
        clickNow(main.cmdFaster);
    EXPECT_EQ(program.settings.speed, 0.25f);
    program.settings.firstNumber1 = 98;
    ShownTexts shown(counter1);

    bool startDisabledWhileCounting = false;
    QPoint pausePlace, mainPlace;
    QString pauseCaption;
    bool refusedEscapeAndClose = false;
    auto& pause = program.instance<rondelo::frmPaused>();
    // After a few counts, Pause; the dialog comes at the end of the wait.
    when([&] { return shown.texts.size() >= 4; }, [&] {
        startDisabledWhileCounting = !widget(main.cmdStart)->isEnabled();
        click(main.cmdStop);
    });
    when([&] { return pause.loaded() && face.widgetFor(pause) && face.widgetFor(pause)->isVisible(); }, [&] {
        QWidget* dialog = face.widgetFor(pause);
        pausePlace = dialog->pos();
        mainPlace = window->pos();
        pauseCaption = dialog->windowTitle();
        smoke::savePng(dialog->grab().toImage(), "rondelo-pause-dialog");
        // Escape and the window system's close request leave it open: it is left only by a choice.
        EXPECT_TRUE(QTest::qWaitFor([&] { return smoke::keyWindow() == dialog; })) << "the dialog has the keyboard";
        user::key(Qt::Key_Escape);
        user::closeBox(dialog);
        smoke::pump();
        refusedEscapeAndClose = smoke::keyWindow() == dialog && dialog->isVisible() && pause.Visible();
        click(pause.cmdStopit);
    });
    QTimer* rescue = smoke::guard(20000, [&] { program.session.pauseRequested = true; });
    clickNow(main.cmdStart);
    delete rescue;

    EXPECT_TRUE(startDisabledWhileCounting);
    ASSERT_GE(shown.texts.size(), 4u);
    // Counted one by one from the first number, each count shown.
    for (std::size_t i = 0; i < shown.texts.size(); ++i)
        EXPECT_EQ(shown.texts[i], std::to_string(98 + i)) << "count " << i;
    EXPECT_EQ(counter1->text().toStdString(), std::to_string(98 + program.session.countsMade));
    EXPECT_EQ(pauseCaption, "Paused Counting");
    EXPECT_EQ(pausePlace, mainPlace + QPoint(smoke::px(face, 400), smoke::px(face, 400)));
    EXPECT_TRUE(refusedEscapeAndClose);
    EXPECT_FALSE(face.widgetFor(pause) && face.widgetFor(pause)->isVisible());
    // Back to idle: Start works again and has the focus.
    EXPECT_TRUE(widget(main.cmdStart)->isEnabled());
    EXPECT_EQ(window->focusWidget(), widget(main.cmdStart));

    // Larger numbers, as a class sees them from the back.
    for (int i = 0; i < 3; ++i)
        clickNow(main.cmdFontInc);
    EXPECT_EQ(counter1->font().pointSizeF(), 104.0 + 36.0);
    smoke::savePng(face.grab(main), "rondelo-main-window-large-numbers");

    // --- Move Toolbar: right, left, and back to the top ---
    clickNow(main.cmdToolbar);
    expectToolbar(main, tk::Align::Right, "right");
    smoke::savePng(face.grab(main), "rondelo-toolbar-right");
    clickNow(main.cmdToolbar);
    expectToolbar(main, tk::Align::Left, "left");
    clickNow(main.cmdToolbar);
    expectToolbar(main, tk::Align::Top, "top again");

    // --- Exit, answered Yes ---
    QString asked;
    smoke::when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        asked = box->text();
        user::click(box->button(QMessageBox::Yes));
    });
    click(main.cmdExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }));
    EXPECT_EQ(asked, "Are you sure you want to Quit Rondelo?");
    EXPECT_TRUE(window->isHidden());
}

}  // namespace
