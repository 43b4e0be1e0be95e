// rondelo on Qt's offscreen platform during the waits of a run that take no events: what the window
// system does to the main window meanwhile reaches the program after the wait, and Pause and the close
// box, queued by the window system's own road, are answered in every wait, with one counter and with
// two, at every speed a class uses.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "counter/frmCountTitle.h"
#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "smoke_util.h"
#include "user_input.h"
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
    void click(const tk::Control& c) { user::click(widget(c)); }
    QWidget* window(const tk::Window& w) { return face.widgetFor(w); }
    int innerWidth(const tk::Window& w) { return dynamic_cast<tk::qt::WindowWidget*>(window(w))->inner()->width(); }

    // A run at the longest speed a class would try: no count comes in the test's time, and every wait
    // of a two-counter run, and the first of a one-counter run, takes no events.
    void closeTwiceDuringARunAtSpeed600(int counters);
};

// Asks to close the window 300 ms from now; once the Quit box is on screen, `answer` runs with the
// time it took. Not on screen within a second, the program is ended and the test fails.
void closeAndAnswer(tk::Program& program, std::function<void()> request, std::function<void(qint64)> answer)
{
    QTimer::singleShot(300, qApp, [&program, request = std::move(request), answer = std::move(answer)] {
        auto* asked = new QElapsedTimer;
        asked->start();
        QTimer* late = smoke::guard(1000, [&program] {
            ADD_FAILURE() << "the Quit box did not come within a second";
            program.run([&program] { program.End(); });
        });
        request();
        smoke::when([] { return smoke::openMessageBox() != nullptr; }, [=] {
            const qint64 took = asked->elapsed();
            delete asked;
            late->stop();
            late->deleteLater();
            answer(took);
        });
    });
}

void RondeloWaits::closeTwiceDuringARunAtSpeed600(int counters)
{
    frmMain& main = start();
    QWidget* shown = window(main);
    program.settings.numberOfCounters = counters;
    program.settings.speed = 600;
    qint64 firstTook = -1, secondTook = -1;
    bool goesOn = false;
    // Clicks on Faster in the first wait and while the question is open are held, the questions and
    // answers notwithstanding.
    QTimer::singleShot(100, qApp, [&] { click(main.cmdFaster); });
    closeAndAnswer(program, [&] { user::closeBox(shown); }, [&](qint64 took) {
        firstTook = took;
        EXPECT_EQ(smoke::openMessageBox()->text(), "Are you sure you want to Quit?");
        click(main.cmdFaster);
        user::click(smoke::openMessageBox()->button(QMessageBox::No));
        closeAndAnswer(program, [&] { user::closeBox(shown); }, [&](qint64 took) {
            secondTook = took;
            goesOn = !program.ended() && shown->isVisible() && !widget(main.cmdStart)->isEnabled() &&
                     program.settings.speed == 600;
            user::click(smoke::openMessageBox()->button(QMessageBox::Yes));
        });
    });
    EXPECT_TRUE(smoke::guarded(program, 10000, [&] {
        click(main.cmdStart);
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }, 9000));
    }));
    EXPECT_GE(firstTook, 0);
    EXPECT_LT(firstTook, 1000);
    EXPECT_GE(secondTook, 0);
    EXPECT_LT(secondTook, 1000);
    EXPECT_TRUE(goesOn) << "No lets the run go on, with the click still held";
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(program.session.countsMade, 0);
}

TEST_F(RondeloWaits, AtSpeed600TheCloseBoxIsAnsweredWithinASecondWithOneCounter) { closeTwiceDuringARunAtSpeed600(1); }

TEST_F(RondeloWaits, AtSpeed600TheCloseBoxIsAnsweredWithinASecondWithTwoCounters) { closeTwiceDuringARunAtSpeed600(2); }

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
        {"maximise", [&] { user::maximise(shown); }},
        {"resize", [&] { user::resize(shown, shown->size() + QSize(120, 60)); }},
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
        bool paused = false;
        smoke::when([&] { return pause.Visible(); }, [&] {
            paused = true;
            click(pause.cmdStopit);
        });
        EXPECT_TRUE(smoke::guarded(program, 10000, [&] {
            click(main.cmdStart);
            EXPECT_TRUE(QTest::qWaitFor([&] { return paused && widget(main.cmdStart)->isEnabled(); }, 9000)) << c.name;
        })) << c.name;
        EXPECT_TRUE(inWait) << c.name;
        smoke::pump();
        EXPECT_NE(shown->size(), before) << c.name;
        EXPECT_EQ(main.windowState(), shownState(shown)) << c.name;
        EXPECT_EQ(smoke::px(face, main.ScaleWidth()), innerWidth(main)) << c.name;
        for (const tk::Label* counter : {&main.lblCounter1, &main.lblCounter2})
            EXPECT_EQ(widget(*counter)->width(), innerWidth(main)) << c.name << " " << counter->name();
        user::restore(shown, before);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown->size() == before && shownState(shown) == tk::WindowState::Normal; }))
            << c.name;
    }
}

TEST_F(RondeloWaits, AResizeDuringATwoCounterWaitFitsTheCountersByTheCountThatEndsTheWait)
{
    frmMain& main = start();
    QWidget* shown = window(main);
    program.settings.numberOfCounters = 2;
    program.settings.speed = 0.5f;
    QTimer::singleShot(150, qApp, [&] { user::resize(shown, shown->size() + QSize(200, 40)); });
    // The first count is on screen: the counters stand across the window as it is now.
    int firstCountWidth = -1, innerAtFirstCount = -1;
    smoke::when([&] { return program.session.countsMade >= 1; }, [&] {
        firstCountWidth = widget(main.lblCounter1)->width();
        innerAtFirstCount = innerWidth(main);
        click(main.cmdStop);
    });
    rondelo::frmPaused2& pause = program.instance<rondelo::frmPaused2>();
    smoke::when([&] { return pause.Visible(); }, [&] { click(pause.cmdStopit); });
    EXPECT_TRUE(smoke::guarded(program, 10000, [&] {
        click(main.cmdStart);
        EXPECT_TRUE(QTest::qWaitFor([&] { return firstCountWidth >= 0 && !pause.Visible() && widget(main.cmdStart)->isEnabled(); }, 9000));
    }));
    EXPECT_GT(innerAtFirstCount, 0);
    EXPECT_EQ(firstCountWidth, innerAtFirstCount);
}

TEST_F(RondeloWaits, ClicksOnTheCloseBoxDuringAWaitAskTheQuestionOnce)
{
    frmMain& main = start();
    QWidget* shown = window(main);
    program.settings.numberOfCounters = 2;
    program.settings.speed = 600;
    QTimer::singleShot(100, qApp, [&] {
        for (int i = 0; i < 3; ++i)
            user::closeBox(shown);
    });
    // The question the three clicks ask is answered No; a close a second later is answered Yes.
    int asked = 0;
    QTimer answering;
    smoke::answerEachBox(answering, [&](QMessageBox& box) {
        ++asked;
        user::click(box.button(asked == 1 ? QMessageBox::No : QMessageBox::Yes));
        if (asked == 1)
            QTimer::singleShot(1000, qApp, [&] { user::closeBox(shown); });
    });
    EXPECT_TRUE(smoke::guarded(program, 10000, [&] {
        click(main.cmdStart);
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }, 9000));
    }));
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(asked, 2);
}

// A click that comes in the same pass as the answer to the Quit question is taken once the question
// has its answer: a run started by it is no run inside the question, and its close box asks again.
TEST_F(RondeloWaits, AClickThatComesWithTheAnswerNoIsTakenAfterTheQuestionReturns)
{
    frmMain& main = start();
    QWidget* shown = window(main);
    program.settings.speed = 0.2f;
    int asked = 0;
    bool askedDuringTheRun = false;
    QTimer answering;
    smoke::answerEachBox(answering, [&](QMessageBox& box) {
        if (++asked == 1) {
            // No and Start, pending together.
            user::click(box.button(QMessageBox::No));
            user::click(widget(main.cmdStart));
            smoke::when([&] { return program.session.countsMade >= 1; }, [&] { user::closeBox(shown); });
            return;
        }
        askedDuringTheRun = program.session.countsMade >= 1 && !widget(main.cmdStart)->isEnabled();
        user::click(box.button(QMessageBox::Yes));
    });
    EXPECT_TRUE(smoke::guarded(program, 10000, [&] {
        user::closeBox(shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }, 8000)) << "the second Yes ends the program";
    }));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(askedDuringTheRun) << "the close box asks during the run the click started";
    EXPECT_TRUE(program.ended());
}

// A storm on the title window through its wait: clicks all over it, Enter, its close box, maximise and
// minimise, hundreds a second. The gate holds no more than its limit of them, and on the main window
// Pause opens the pause dialog and the close box asks its question within a second, as ever.
TEST_F(RondeloWaits, AStormDuringTheTitlesWaitIsHeldWithinTheLimitAndLeavesPauseAndTheCloseBoxAnswered)
{
    std::size_t mostHeld = 0;
    int step = 0;
    QTimer storm;
    QObject::connect(&storm, &QTimer::timeout, [&] {
        tk::Window& title = program.instance<rondelo::frmCountTitle>();
        QWidget* shown = title.loaded() ? window(title) : nullptr;
        if (!shown || !shown->isVisible())
            return;
        for (int i = 0; i < 10; ++i, ++step) {
            user::click(shown, QPoint(step * 37 % shown->width(), step * 23 % shown->height()));
            user::key(Qt::Key_Return);
        }
        const std::function<void()> frame[] = {[&] { user::closeBox(shown); }, [&] { user::maximise(shown); },
                                               [&] { user::setState(shown, Qt::WindowMinimized); },
                                               [&] { user::setState(shown, Qt::WindowNoState); }};
        frame[step / 10 % 4]();
        mostHeld = std::max(mostHeld, face.gate().heldInput());
    });
    storm.start(5);
    frmMain& main = start();
    storm.stop();
    EXPECT_GT(step, 300) << "the storm ran through the wait";
    EXPECT_LE(mostHeld, tk::heldInputLimit + 1);

    // Pause in a wait that takes events, a little after the first count.
    program.settings.numberOfCounters = 1;
    program.settings.speed = 0.5f;
    QElapsedTimer asked;
    qint64 pauseTook = -1, closeTook = -1;
    smoke::when([&] { return program.session.countsMade >= 1; }, [&] {
        QTimer::singleShot(200, qApp, [&] {
            asked.start();
            click(main.cmdStop);
        });
    });
    rondelo::frmPaused& pause = program.instance<rondelo::frmPaused>();
    smoke::when([&] { return pause.loaded() && window(pause)->isVisible(); }, [&] {
        pauseTook = asked.elapsed();
        click(pause.cmdStopit);
    });
    EXPECT_TRUE(smoke::guarded(program, 10000, [&] {
        click(main.cmdStart);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pauseTook >= 0 && widget(main.cmdStart)->isEnabled(); }, 9000));
    }));
    QTimer answering;
    smoke::answerEachBox(answering, [&](QMessageBox& box) {
        closeTook = asked.elapsed();
        user::click(box.button(QMessageBox::Yes));
    });
    EXPECT_TRUE(smoke::guarded(program, 5000, [&] {
        asked.start();
        user::closeBox(window(main));
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }, 4000));
    }));
    EXPECT_GE(pauseTook, 0);
    EXPECT_LT(pauseTook, 1000);
    EXPECT_GE(closeTook, 0);
    EXPECT_LT(closeTook, 1000);
}

struct PauseCase {
    int counters;
    float speed;
    int pauseAfterMs;  // after Start
};

TEST_F(RondeloWaits, PauseOpensThePauseDialogInEveryWait)
{
    const PauseCase cases[] = {
        {1, 1, 2500}, {1, 1, 300},  {2, 1, 300},     {2, 1, 2500},   {1, 0.25f, 900},
        {2, 0.25f, 900}, {1, 5, 1500}, {2, 5, 7500},
    };
    frmMain& main = start();
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counters << " counters at " << c.speed << " s, Pause after "
                                        << c.pauseAfterMs << " ms");
        program.settings.numberOfCounters = c.counters;
        program.settings.speed = c.speed;
        rondelo::PauseDialog& pause = c.counters == 2 ? static_cast<rondelo::PauseDialog&>(program.instance<rondelo::frmPaused2>())
                                                      : program.instance<rondelo::frmPaused>();
        QElapsedTimer sincePause;
        qint64 tookMs = -1;
        QTimer::singleShot(c.pauseAfterMs, qApp, [&] {
            sincePause.start();
            user::click(widget(main.cmdStop));
        });
        smoke::when([&] { return pause.loaded() && pause.Visible() && widget(pause.cmdStopit)->isVisible(); }, [&] {
            tookMs = sincePause.elapsed();
            user::click(widget(pause.cmdStopit));
        }, 20000);
        bool stopped = false;
        smoke::when([&] { return tookMs >= 0 && widget(main.cmdStart)->isEnabled(); }, [&] { stopped = true; }, 20000);
        EXPECT_TRUE(smoke::guarded(program, 20000, [&] {
            user::click(widget(main.cmdStart));
            EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 19000));
        }));
        EXPECT_GE(tookMs, 0) << "the pause dialog never opened";
        // A Pause clicked in the run's first wait is taken once the first count is on screen, and the
        // run stops at the end of the wait after it; later, at the end of the wait it was clicked in.
        EXPECT_LE(tookMs, qint64(2 * c.speed * 1000) + 1000);
    }
}


struct CloseCase {
    int counters;
    float speed;
    int closeAfterMs;  // after Start
};

// The close box asks "Are you sure you want to Quit?" within a second, whatever the wait: No lets the
// run go on, and a second close answered Yes ends the program.
TEST(RondeloWaitsClose, TheCloseBoxIsAnsweredWithinASecondInEveryWait)
{
    smoke::app();
    const CloseCase cases[] = {
        {1, 1, 300}, {1, 1, 2500}, {2, 1, 300}, {2, 1, 2500}, {1, 5, 2000}, {2, 5, 2000}, {1, 600, 2000}, {2, 600, 2000},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counters << " counters at " << c.speed << " s, close after "
                                        << c.closeAfterMs << " ms");
        rondelo::Rondelo program;
        tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
        program.run([&] { program.win<frmMain>(); });
        smoke::pump();
        frmMain& main = program.win<frmMain>();
        program.settings.numberOfCounters = c.counters;
        program.settings.speed = c.speed;
        QWidget* shown = face.widgetFor(main);
        std::vector<qint64> took;
        QElapsedTimer sinceClose;
        bool wentOn = false;
        const auto closeNow = [&] {
            sinceClose.start();
            user::closeBox(shown);
        };
        QTimer answering;
        smoke::answerEachBox(answering, [&](QMessageBox& box) {
            took.push_back(sinceClose.elapsed());
            if (took.size() == 1) {
                user::click(box.button(QMessageBox::No));
                QTimer::singleShot(1500, qApp, [&] {
                    wentOn = !program.ended() && shown->isVisible() && !face.widgetFor(main.cmdStart)->isEnabled();
                    closeNow();
                });
            } else {
                user::click(box.button(QMessageBox::Yes));
            }
        });
        QTimer::singleShot(c.closeAfterMs, qApp, closeNow);
        EXPECT_TRUE(smoke::guarded(program, 20000, [&] {
            user::click(face.widgetFor(main.cmdStart));
            EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }, 19000));
        }));
        ASSERT_EQ(took.size(), 2u);
        EXPECT_LT(took[0], 1000);
        EXPECT_LT(took[1], 1000);
        EXPECT_TRUE(wentOn) << "No lets the run go on";
    }
}

// A close request and Enter, held together near the end of a wait: the Quit question opens, and the
// Enter typed before it never answers it; it goes to the window it was typed in once the question has
// its answer.
TEST_F(RondeloWaits, AKeyTypedBeforeTheQuitQuestionNeverAnswersIt)
{
    frmMain& main = start();
    program.settings.numberOfCounters = 2;
    program.settings.speed = 1;
    QWidget* shown = window(main);
    bool stillAsking = false;
    QTimer::singleShot(700, qApp, [&] {
        user::closeBox(shown);
        user::key(Qt::Key_Return);
    });
    QTimer answering;
    smoke::answerEachBox(answering, [&](QMessageBox& box) {
        QTimer::singleShot(800, qApp, [&, asking = QPointer<QMessageBox>(&box)] {
            stillAsking = asking && asking->isVisible() && !program.ended();
            if (asking)
                user::click(asking->button(QMessageBox::No));
        });
    });
    rondelo::frmPaused2& pause = program.instance<rondelo::frmPaused2>();
    smoke::when([&] { return pause.loaded() && pause.Visible(); }, [&] { user::click(widget(pause.cmdStopit)); }, 15000);
    EXPECT_TRUE(smoke::guarded(program, 15000, [&] {
        user::click(widget(main.cmdStart));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stillAsking && widget(main.cmdStart)->isEnabled(); }, 14000));
    }));
    EXPECT_TRUE(stillAsking) << "the Enter held with the close request answered the question";
    EXPECT_FALSE(program.ended());
}

}  // namespace
