// The Qt face's waits and modal loops: what they take and hold, how they end, and what they leave of
// the processor.
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QTest>

#include "toolkit_smoke.h"
#include "user_input.h"

namespace smoke {
namespace {

using QtFaceWaits = QtFaceSmoke;

TEST_F(QtFaceWaits, AModalWindowsLoopEndsWhenAHandlerHidesIt)
{
    shown();
    frmModal& m = program.win<frmModal>();
    Qt::WindowModality modality = Qt::NonModal;
    bool rescued = false;
    smoke::soon([&] {
        modality = face.widgetFor(m)->windowModality();
        user::click(face.widgetFor(m.cmdClose));
    });
    QTimer* rescue = smoke::guard(5000, [&] {
        rescued = true;
        m.Hide();
    });
    m.ShowModal();
    delete rescue;
    EXPECT_FALSE(rescued);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_FALSE(m.Visible());
    EXPECT_TRUE(face.widgetFor(m)->isHidden());
}

// A modal window shown from another's handler takes its input, also once the code under it has hidden
// the window it stood over: that window's opener resumes only when this one is done.
TEST_F(QtFaceWaits, AModalWindowTakesItsInputWhenTheOneUnderItGoes)
{
    frmModal& under = program.win<frmModal>();
    frmSmoke& over = program.win<frmSmoke>();
    under.cmdEnd.onClick = [&] { over.ShowModal(); };
    over.cmdHelp.onClick = [&] { under.Hide(); };
    over.cmdOK.onClick = [&] { over.Hide(); };
    smoke::soon([&] { user::click(face.widgetFor(under.cmdEnd)); });
    smoke::when([&] { return face.widgetFor(over)->isVisible(); }, [&] { user::click(face.widgetFor(over.cmdHelp)); });
    smoke::when([&] { return face.widgetFor(under)->isHidden(); }, [&] { user::click(face.widgetFor(over.cmdOK)); });
    EXPECT_TRUE(smoke::guarded(program, 5000, [&] { program.run([&] { under.ShowModal(); }); }))
        << "OK on the window over it was never taken";
    EXPECT_TRUE(face.widgetFor(over)->isHidden());
    EXPECT_FALSE(face.inputBlocked());
}

TEST_F(QtFaceWaits, EndingTheProgramLeavesEveryLoop)
{
    frmSmoke& w = shown();
    frmModal& m = program.win<frmModal>();
    bool rescued = false;
    smoke::soon([&] {
        smoke::soon([&] { user::click(face.widgetFor(m.cmdEnd)); });
        program.run([&] { m.ShowModal(); });
    });
    QTimer* rescue = smoke::guard(5000, [&] {
        rescued = true;
        QCoreApplication::exit(1);
    });
    face.exec();
    delete rescue;
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(face.widgetFor(w)->isHidden());
    EXPECT_TRUE(face.widgetFor(m)->isHidden());
}

TEST_F(QtFaceWaits, InputDuringAWaitWithoutEventsIsHeldAndTakenAfterItInOrder)
{
    frmSmoke& w = shown();
    w.refuseClose = true;
    QWidget* answer = face.widgetFor(w.txtAnswer);
    std::vector<std::string> takenDuringTheWait{"not run"};
    bool stillShown = false;
    // The answer box has the keyboard, as a click into it gives it.
    user::click(answer);
    smoke::pump();
    ASSERT_TRUE(answer->hasFocus());
    w.taken.clear();
    smoke::soon([&] {
        user::click(face.widgetFor(w.cmdHelp));
        // Back into the answer box, which the click on the button took the keyboard from.
        user::click(answer);
        user::type("42");
        user::closeBox(face.widgetFor(w));
        user::key(Qt::Key_Return);
        user::click(face.widgetFor(w.lblQuestion));
        QTimer::singleShot(200, qApp, [&] {
            takenDuringTheWait = w.taken;
            stillShown = face.widgetFor(w)->isVisible();
        });
    });
    program.wait(0.3, false);
    EXPECT_EQ(takenDuringTheWait, std::vector<std::string>{});
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(w.taken, std::vector<std::string>{});
    EXPECT_EQ(w.txtAnswer.Text, "");

    // The next wait that takes events takes them, as they came.
    program.wait(0.05, true);
    const std::vector<std::string> inOrder{"help", "typed 4", "typed 42", "close", "OK", "label"};
    EXPECT_EQ(w.taken, inOrder);
    EXPECT_TRUE(w.loaded());
    EXPECT_EQ(qobject_cast<QLabel*>(face.widgetFor(w.lblQuestion))->text(), "Well done");
}

// A minimise the window's frame does not offer goes back at once, also in a wait: left minimised until
// the wait ends (a title shown for seconds), the program looked stuck.
TEST_F(QtFaceWaits, AMinimiseTheFrameDoesNotOfferGoesBackAlsoDuringAWait)
{
    frmSmoke& w = shown();
    w.MinButton = false;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    bool minimisedInTheWait = true;
    smoke::soon([&] {
        user::setState(window, Qt::WindowMinimized);
        QTimer::singleShot(100, qApp, [&] { minimisedInTheWait = window->windowState() & Qt::WindowMinimized; });
    });
    program.wait(0.3, false);
    EXPECT_FALSE(minimisedInTheWait);
    EXPECT_EQ(w.windowState(), tk::WindowState::Normal);
}

TEST_F(QtFaceWaits, HeldInputOutlastsTheNextWaitWithoutEventsAndComesBeforeLaterInput)
{
    frmSmoke& w = shown();
    smoke::soon([&] { user::click(face.widgetFor(w.cmdHelp)); });
    program.wait(0.1, false);
    // A repaint and a second wait that takes none: still held.
    w.Refresh();
    smoke::soon([&] { user::click(face.widgetFor(w.lblQuestion)); });
    program.wait(0.1, false);
    EXPECT_EQ(w.taken, std::vector<std::string>{});
    face.doEvents();
    user::click(face.widgetFor(w.cmdOK));
    smoke::pump();
    const std::vector<std::string> inOrder{"help", "label", "OK"};
    EXPECT_EQ(w.taken, inOrder);
}

// A flood of clicks during a wait: the gate holds the first of them, whole, and no more than its limit;
// once they are taken, the program takes a click as it comes.
TEST_F(QtFaceWaits, AFloodOfClicksDuringAWaitHoldsNoMoreThanTheLimit)
{
    frmSmoke& w = shown();
    smoke::soon([&] {
        for (int i = 0; i < 2000; ++i)
            user::click(face.widgetFor(w.cmdHelp));
    });
    program.wait(0.3, false);
    EXPECT_GT(face.gate().heldInput(), 0u);
    // The release of the last press held comes on top: a held click is delivered whole.
    EXPECT_LE(face.gate().heldInput(), tk::heldInputLimit + 1);
    face.doEvents();
    EXPECT_FALSE(face.holdsInput());
    EXPECT_GT(w.helpClicks, 0);
    EXPECT_LE(w.helpClicks, int(tk::heldInputLimit / 2));
    user::click(face.widgetFor(w.cmdOK));
    smoke::pump();
    EXPECT_EQ(w.okClicks, 1);
}

TEST_F(QtFaceWaits, InputThatComesWhileSomeIsStillHeldWaitsBehindIt)
{
    frmSmoke& w = shown();
    smoke::soon([&] { user::click(face.widgetFor(w.cmdHelp)); });
    program.wait(0.1, false);
    // The wait is over, but what it held has not been taken yet.
    user::click(face.widgetFor(w.lblQuestion));
    smoke::pump();
    const std::vector<std::string> inOrder{"help", "label"};
    EXPECT_EQ(w.taken, inOrder);
}

TEST_F(QtFaceWaits, InputHeldWhenTheProgramEndsIsDropped)
{
    frmSmoke& w = shown();
    smoke::soon([&] { user::click(face.widgetFor(w.cmdHelp)); });
    program.wait(0.1, false);
    program.run([&] { program.End(); });
    smoke::pump();
    EXPECT_EQ(w.helpClicks, 0);
}

TEST_F(QtFaceWaits, AWaitThatTakesEventsEndsAsSoonAsAHandlerShortensIt)
{
    frmSmoke& w = shown();
    double seconds = 30;
    w.cmdHelp.onClick = [&] { seconds = 0; };
    smoke::soon([&] { user::click(face.widgetFor(w.cmdHelp)); });
    bool rescued = false;
    QTimer* rescue = smoke::guard(5000, [&] {
        rescued = true;
        seconds = 0;
    });
    program.wait([&] { return seconds; }, true);
    delete rescue;
    EXPECT_FALSE(rescued);
}

TEST_F(QtFaceWaits, AWaitWithoutEventsStillPaints)
{
    frmSmoke& w = shown();
    QWidget* label = face.widgetFor(w.lblQuestion);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    label->installEventFilter(&counter);
    smoke::soon([&] { label->update(); });
    program.wait(0.2, false);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(QtFaceWaits, AWaitLeavesTheProcessorFree)
{
    frmSmoke& w = shown();
    for (bool processEvents : {false, true}) {
        // Input held during the wait does not keep it busy either.
        smoke::soon([&] { user::click(face.widgetFor(w.cmdHelp)); });
        const std::clock_t start = std::clock();
        program.wait(0.4, processEvents);
        const double cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_LT(cpuSeconds, 0.04) << (processEvents ? "with events" : "without events");
    }
}

}  // namespace
}  // namespace smoke
