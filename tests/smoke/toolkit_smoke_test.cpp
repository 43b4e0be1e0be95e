// The Qt face on Qt's offscreen platform: a small window of our own, shown as real widgets and driven
// with synthetic mouse and key events.
#include <ctime>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "smoke_util.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_frame_hints.h"
#include "toolkit/qt/qt_window.h"
#include "toolkit/testing/number_list_window.h"

namespace {

// The tests' main window: every handler counts itself and appends a word to taken, so one test can
// read both the number of calls and the order in which the handlers ran.
class frmSmoke : public tk::Window {
public:
    explicit frmSmoke(tk::Program& p) : tk::Window(p, "frmSmoke")
    {
        lblQuestion.onClick = [this] {
            ++labelClicks;
            taken.push_back("label");
        };
        cmdHelp.onClick = [this] {
            ++helpClicks;
            taken.push_back("help");
        };
        txtAnswer.onChange = [this] {
            ++changes;
            taken.push_back("typed " + txtAnswer.Text);
        };
        // Clearing the answer and recaptioning the label gives tests a visible effect to look for
        // after Enter is pressed or a held click is finally taken.
        cmdOK.onClick = [this] {
            ++okClicks;
            taken.push_back("OK");
            txtAnswer.Text.clear();
            lblQuestion.Caption = "Well done";
        };
    }
    tk::Label lblQuestion{*this, "lblQuestion"};
    tk::CommandButton cmdHelp{*this, "cmdHelp"};
    tk::TextBox txtAnswer{*this, "txtAnswer"};
    tk::CommandButton cmdOK{*this, "cmdOK"};
    tk::OptionButton optEasy{*this, "optEasy"};
    tk::OptionButton optHard{*this, "optHard"};
    tk::CheckBox chkSound{*this, "chkSound"};
    int labelClicks = 0, helpClicks = 0, changes = 0, okClicks = 0;
    bool refuseClose = false;
    std::vector<std::string> taken;  // the user's actions in the order the handlers ran

protected:
    // Records "close" whatever the outcome; cancel is 1 while refuseClose is set, which keeps the
    // window loaded after a close request.
    void Form_Unload(int& cancel) override
    {
        taken.push_back("close");
        cancel = refuseClose ? 1 : 0;
    }
    // All figures are twips; at 15 twips per pixel the label at 1500, 450 lands at 100, 30 pixels,
    // which the placement test checks.
    void design() override
    {
        Caption = "Smoke";
        Icon = "pictures/program-icon.svg";
        borderStyle = tk::BorderStyle::FixedSingle;
        setClientSize(6600, 3600);
        setLeft(300);
        setTop(450);
        lblQuestion.Caption = "What is 6 x 7?";
        lblQuestion.setFont("Comic Sans MS", 14, true);
        lblQuestion.Move(1500, 450, 3000, 375);
        cmdHelp.Picture = "pictures/help.svg";
        cmdHelp.ToolTipText = "Help";
        cmdHelp.Move(4800, 150, 1095, 615);
        txtAnswer.alignment = tk::Alignment::Center;
        txtAnswer.Move(1500, 1200, 1500, 495);
        txtAnswer.TabIndex = 0;
        cmdOK.Caption = "OK";
        cmdOK.Move(3300, 1200, 1200, 495);
        // The default button is the one Return in the answer box presses.
        cmdOK.setDefault(true);
        cmdOK.TabIndex = 1;
        optEasy.Caption = "Easy";
        optEasy.Move(1500, 2100, 1500, 300);
        // -1 marks Easy as the chosen option when the window first shows; Hard stays 0.
        optEasy.Value = -1;
        optHard.Caption = "Hard";
        optHard.Move(1500, 2500, 1500, 300);
        chkSound.Caption = "Sound";
        chkSound.Move(3300, 2100, 1500, 300);
    }
};

// Close hides the window, which ends its ShowModal loop; End ends the program and with it every
// loop that is running.
class frmModal : public tk::Window {
public:
    explicit frmModal(tk::Program& p) : tk::Window(p, "frmModal")
    {
        cmdClose.onClick = [this] { Hide(); };
        cmdEnd.onClick = [this] { program().End(); };
    }
    tk::CommandButton cmdClose{*this, "cmdClose"};
    tk::CommandButton cmdEnd{*this, "cmdEnd"};

protected:
    void design() override
    {
        Caption = "Modal";
        borderStyle = tk::BorderStyle::FixedDialog;
        setClientSize(3000, 1500);
        cmdClose.Caption = "Close";
        cmdClose.Left = 150, cmdClose.Top = 150, cmdClose.Width = 1200, cmdClose.Height = 495;
        cmdEnd.Caption = "End";
        cmdEnd.Left = 1500, cmdEnd.Top = 150, cmdEnd.Width = 1200, cmdEnd.Height = 495;
    }
};

// A sizable window with a panel of two buttons that the tests dock to one edge or another.
class frmDocked : public tk::Window {
public:
    // Both buttons are created inside Picture1, so docking the panel carries them with it; only
    // the second counts clicks, one per docked edge in the test below.
    explicit frmDocked(tk::Program& p) : tk::Window(p, "frmDocked") { cmdSecond.onClick = [this] { ++secondClicks; }; }
    tk::PictureBox Picture1{*this, "Picture1"};
    tk::CommandButton cmdFirst{*this, "cmdFirst", &Picture1};
    tk::CommandButton cmdSecond{*this, "cmdSecond", &Picture1};
    int secondClicks = 0;

protected:
    void design() override
    {
        Caption = "Docked";
        borderStyle = tk::BorderStyle::Sizable;
        setClientSize(6000, 4000);
        cmdFirst.Move(0, 0, 600, 600);
        cmdSecond.Move(600, 0, 600, 600);
    }
};

// A main window that asks before it closes, as the programs' main windows do.
class frmAsks : public tk::Window {
public:
    explicit frmAsks(tk::Program& p) : tk::Window(p, "frmAsks") { cmdCount.onClick = [this] { ++clicks; }; }
    tk::CommandButton cmdCount{*this, "cmdCount"};
    int clicks = 0;

protected:
    // Every unload is cancelled: answering Yes ends the program instead, and No leaves the window
    // loaded and usable, so the window itself never unloads through this path.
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

// Declaration order builds the application first, then the program, then the face that shows the
// program's windows as widgets.
class QtFaceSmoke : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    tk::Program program{"Smoke"};
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};

    // Loads and shows frmSmoke, then pumps events so its widgets exist and are placed before the
    // test reads them.
    frmSmoke& shown()
    {
        frmSmoke& w = program.win<frmSmoke>();
        w.Show();
        smoke::pump();
        return w;
    }
    // Null when the control's widget is not of type W; callers check before use.
    template <class W = QWidget>
    W* widget(const tk::Control& c)
    {
        return qobject_cast<W*>(face.widgetFor(c));
    }
};

TEST(TwipsToPixels, EachFigureRoundsHalvesToEven)
{
    struct Case {
        float twips, perPixel;
        int pixels;
    } cases[] = {
        {1500, 15, 100}, {337.5f, 15, 22}, {352.5f, 15, 24}, {7.5f, 15, 0}, {22.5f, 15, 2}, {1440, 12, 120}, {-22.5f, 15, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::qt::twipsToPixels(c.twips, c.perPixel), c.pixels) << c.twips << " twips at " << c.perPixel;
}

TEST_F(QtFaceSmoke, WindowAndControlsStandAtTheirPixelPlaces)
{
    frmSmoke& w = shown();
    QWidget* window = face.widgetFor(w);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Smoke");
    // The window's widget size is the program's scale width and height converted to pixels, so the
    // client area matches what design set.
    EXPECT_EQ(window->size(), QSize(smoke::px(face, w.ScaleWidth()), smoke::px(face, w.ScaleHeight())));
    EXPECT_EQ(window->pos(), QPoint(smoke::px(face, 300), smoke::px(face, 450)));

    auto* label = widget<QLabel>(w.lblQuestion);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(smoke::px(face, 1500), smoke::px(face, 450), smoke::px(face, 3000),
                                       smoke::px(face, 375)));
    // The exact pixel is checked only at 15 twips per pixel, where 1500 twips is 100 pixels; other
    // screens check the conversion alone.
    if (face.twipsPerPixel() == 15.0f) {
        EXPECT_EQ(label->x(), 100);
    }
    EXPECT_EQ(label->text(), "What is 6 x 7?");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSizeF(), 14.0);

    auto* help = widget<QPushButton>(w.cmdHelp);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->geometry().topLeft(), QPoint(smoke::px(face, 4800), smoke::px(face, 150)));
    EXPECT_EQ(help->toolTip(), "Help");
    auto* answer = widget<QLineEdit>(w.txtAnswer);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(widget<QPushButton>(w.cmdOK)->isDefault());

    // A control the program moves and hides follows at the next sync.
    w.lblQuestion.Left = 750;
    w.cmdHelp.Visible = false;
    // doEvents is the sync that pushes the program's property changes to the widgets; until it
    // runs the label keeps its old place.
    face.doEvents();
    EXPECT_EQ(label->x(), smoke::px(face, 750));
    EXPECT_TRUE(help->isHidden());
}

TEST_F(QtFaceSmoke, ClicksReachTheHandlersOfUsableControlsOnly)
{
    frmSmoke& w = shown();
    // Real mouse events go through the widgets to the toolkit handlers, one call each.
    QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton);
    QTest::mouseClick(face.widgetFor(w.lblQuestion), Qt::LeftButton);
    EXPECT_EQ(w.helpClicks, 1);
    EXPECT_EQ(w.labelClicks, 1);

    // The disabled state reaches the widget only at the next sync; after that the click is refused
    // and helpClicks stays at 1.
    w.cmdHelp.Enabled = false;
    face.doEvents();
    EXPECT_FALSE(face.widgetFor(w.cmdHelp)->isEnabled());
    QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton);
    EXPECT_EQ(w.helpClicks, 1);
}

TEST_F(QtFaceSmoke, AHandlerThatFailsIsStoppedTheUserIsToldAndTheProgramGoesOn)
{
    frmSmoke& w = shown();
    smoke::ShownMessageBoxes opened;
    w.cmdHelp.onClick = [] { throw std::runtime_error("a fault in a handler"); };
    QString told;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Waits until the message box is open and holds the keyboard, then reads its text and icon and
    // presses Return to close it.
    smoke::when([] { return smoke::openMessageBox() && smoke::keyWindow() == smoke::openMessageBox(); }, [&] {
        QMessageBox* box = smoke::openMessageBox();
        told = box->text();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // guarded runs the click under a 5000 ms limit and gives false if the call did not come back
    // in time.
    ASSERT_TRUE(smoke::guarded(program, 5000, [&] { QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton); }));
    EXPECT_TRUE(told.contains(QStringLiteral("a fault in a handler"))) << told.toStdString();
    EXPECT_EQ(icon, QMessageBox::Critical);
    // The failure shows exactly one box, the face's own.
    EXPECT_EQ(opened.boxes().size(), 1u) << "the face's own box, and no other";
    EXPECT_EQ(smoke::openMessageBox(), nullptr);
    // Once the box is closed the program has not ended, the window is still shown and another
    // control still answers a click.
    EXPECT_FALSE(program.ended());
    EXPECT_TRUE(face.widgetFor(w)->isVisible());
    QTest::mouseClick(face.widgetFor(w.lblQuestion), Qt::LeftButton);
    EXPECT_EQ(w.labelClicks, 1);
}

TEST_F(QtFaceSmoke, TypingReachesTheTextBoxAndEnterPressesTheDefaultButton)
{
    frmSmoke& w = shown();
    auto* answer = widget<QLineEdit>(w.txtAnswer);
    // Each typed character fires onChange, so "42" gives two changes, with Text at "4" and then
    // "42".
    QTest::keyClicks(answer, "42");
    EXPECT_EQ(w.txtAnswer.Text, "42");
    EXPECT_EQ(w.changes, 2);
    EXPECT_TRUE(w.txtAnswer.hasFocus());

    // Return in the one-line box presses cmdOK because it is the default button.
    QTest::keyClick(answer, Qt::Key_Return);
    EXPECT_EQ(w.okClicks, 1);
    // What the handler changed is on screen when it returns.
    EXPECT_EQ(answer->text(), "");
    EXPECT_EQ(widget<QLabel>(w.lblQuestion)->text(), "Well done");
}

TEST_F(QtFaceSmoke, AMultiLineBoxTellsTheProgramTheCaretWhereTheUserTyped)
{
    // MultiLine is set before Show, so the face builds a plain-text editor instead of a one-line
    // field; hence the cast to QPlainTextEdit.
    frmSmoke& w = program.win<frmSmoke>();
    w.txtAnswer.MultiLine = true;
    w.txtAnswer.Text = "ab\r\ncd";
    w.Show();
    smoke::pump();
    auto* edit = widget<QPlainTextEdit>(w.txtAnswer);
    ASSERT_NE(edit, nullptr);
    // Ctrl+End puts the caret after "ab\ncd" at 5, Left moves it to 4, and X lands between c and
    // d, leaving the caret at 5.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, 'X');
    EXPECT_EQ(edit->toPlainText(), "ab\ncXd");
    EXPECT_EQ(edit->textCursor().position(), 5);
    // The program counts the line break as the two characters its text holds.
    EXPECT_EQ(w.txtAnswer.Text, "ab\r\ncXd");
    // The on-screen caret at 5 becomes 6 in the program's count, since the break before it is two
    // characters there.
    EXPECT_EQ(w.txtAnswer.SelStart(), 6);
}

TEST_F(QtFaceSmoke, OptionButtonsAndCheckBoxesShowTheToolkitsValues)
{
    frmSmoke& w = shown();
    auto* easy = widget<QRadioButton>(w.optEasy);
    auto* hard = widget<QRadioButton>(w.optHard);
    EXPECT_TRUE(easy->isChecked());
    // Qt takes a click on the indicator or the caption, not on the empty rest of the control.
    QTest::mouseClick(hard, Qt::LeftButton, {}, QPoint(6, hard->height() / 2));
    EXPECT_EQ(w.optHard.Value, -1);
    EXPECT_EQ(w.optEasy.Value, 0);
    EXPECT_TRUE(hard->isChecked());
    EXPECT_FALSE(easy->isChecked());

    // Choosing from the program's side moves the check back at the next sync and clears Hard.
    w.optEasy.select();
    face.doEvents();
    EXPECT_TRUE(easy->isChecked());
    EXPECT_FALSE(hard->isChecked());

    QTest::mouseClick(widget<QCheckBox>(w.chkSound), Qt::LeftButton, {}, QPoint(6, hard->height() / 2));
    // A checked check box reads 1 in the program.
    EXPECT_EQ(w.chkSound.Value, 1);
    EXPECT_TRUE(widget<QCheckBox>(w.chkSound)->isChecked());
}

TEST_F(QtFaceSmoke, TheCloseBoxOnlyAsksTheProgram)
{
    struct Case {
        const char* name;
        bool enabled, controlBox, closes;
    } cases[] = {
        {"enabled, with close box", true, true, true},
        {"disabled", false, true, false},
        {"without close box", true, false, false},
    };
    // Each case shows the window again, so a window closed by the previous case starts loaded and
    // visible.
    for (const Case& c : cases) {
        frmSmoke& w = shown();
        w.ControlBox = c.controlBox;
        // Both a disabled window and one without a control box refuse the close; only the first
        // case lets it through.
        w.setEnabled(c.enabled);
        QWidget* window = face.widgetFor(w);
        window->close();
        smoke::pump();
        // A close that goes through both unloads the window and hides its widget; a refused one
        // does neither.
        EXPECT_EQ(!w.loaded(), c.closes) << c.name;
        EXPECT_EQ(window->isHidden(), c.closes) << c.name;
        // Re-enabled so the next case does not start from a disabled window.
        w.setEnabled(true);
    }
}

TEST_F(QtFaceSmoke, AModalWindowsLoopEndsWhenAHandlerHidesIt)
{
    shown();
    frmModal& m = program.win<frmModal>();
    Qt::WindowModality modality = Qt::NonModal;
    bool rescued = false;
    // soon runs once ShowModal's own loop is turning: it records the modality and clicks Close,
    // whose handler hides the window.
    smoke::soon([&] {
        modality = face.widgetFor(m)->windowModality();
        QTest::mouseClick(face.widgetFor(m.cmdClose), Qt::LeftButton);
    });
    // The guard fires after 5000 ms only if the modal loop is still running; it hides the window
    // so the test ends and rescued reports the failure.
    QTimer* rescue = smoke::guard(5000, [&] {
        rescued = true;
        m.Hide();
    });
    // Returns only when the window is hidden.
    m.ShowModal();
    delete rescue;
    EXPECT_FALSE(rescued);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_FALSE(m.Visible());
    EXPECT_TRUE(face.widgetFor(m)->isHidden());
}

TEST_F(QtFaceSmoke, EndingTheProgramLeavesEveryLoop)
{
    frmSmoke& w = shown();
    frmModal& m = program.win<frmModal>();
    bool rescued = false;
    // The outer callback opens a modal loop inside face.exec through program.run; the inner one
    // clicks End inside that loop, so both loops must return for exec to end.
    smoke::soon([&] {
        smoke::soon([&] { QTest::mouseClick(face.widgetFor(m.cmdEnd), Qt::LeftButton); });
        program.run([&] { m.ShowModal(); });
    });
    QTimer* rescue = smoke::guard(5000, [&] {
        rescued = true;
        // Leaves exec with code 1 if End did not.
        QCoreApplication::exit(1);
    });
    face.exec();
    delete rescue;
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(face.widgetFor(w)->isHidden());
    EXPECT_TRUE(face.widgetFor(m)->isHidden());
}

TEST_F(QtFaceSmoke, TheUsersResizeAndMaximiseReachTheWindow)
{
    frmSmoke& w = shown();
    // Only a sizable window takes the user's resize, so the border changes before the window is
    // resized.
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    window->resize(window->width() + 40, window->height() + 20);
    smoke::pump();
    // The new pixel size reaches the program's scale size, converted back.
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

TEST_F(QtFaceSmoke, AWindowRefusesAMinimiseOrMaximiseItHasNoBoxFor)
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
    // Each case unloads the window at its end, so the next case shows a fresh one with its own
    // buttons.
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
        // The screen keeps the asked state only when the program took it; a refused request leaves
        // both the program and the window at Normal.
        EXPECT_EQ(bool(window->windowState() & c.asked), c.taken != tk::WindowState::Normal) << c.name;
        w.Unload();
        face.doEvents();
    }
}

TEST_F(QtFaceSmoke, AMaximiseAndRestoreLeaveTheRestoredSizeAsItWas)
{
    frmSmoke& w = shown();
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    // 600 pixels is the restored width the maximise and restore must give back.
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
    // The restored width is the 600 set before maximising, not the maximised width.
    EXPECT_EQ(window->width(), 600);
}

TEST_F(QtFaceSmoke, ASizeThatCameWhileMinimisedReachesTheProgramWhenTheWindowIsRestored)
{
    frmSmoke& w = shown();
    w.borderStyle = tk::BorderStyle::Sizable;
    face.doEvents();
    QWidget* window = face.widgetFor(w);
    window->windowHandle()->setWindowStates(Qt::WindowMinimized);
    smoke::pump();
    ASSERT_EQ(w.windowState(), tk::WindowState::Minimized);
    // This size arrives while the window is minimised; the program sees it only once the window is
    // restored.
    window->resize(500, 300);
    smoke::pump();
    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    smoke::pump();
    smoke::pump();
    EXPECT_EQ(w.windowState(), tk::WindowState::Normal);
    EXPECT_EQ(smoke::px(face, w.ScaleWidth()), window->width());
    EXPECT_EQ(smoke::px(face, w.ScaleHeight()), window->height());
}

TEST_F(QtFaceSmoke, AWindowThatTakesNoInputGoesBackToTheStateTheProgramKeeps)
{
    // A disabled window refuses a minimise as it refuses a click, and the screen shows the program's
    // state again: at once, or, where the program unloads the window first, when it is next shown.
    for (bool unloadedFirst : {false, true}) {
        frmSmoke& w = shown();
        w.setEnabled(false);
        face.doEvents();
        QWidget* window = face.widgetFor(w);
        window->windowHandle()->setWindowStates(Qt::WindowMinimized);
        // Here the widget also asks to minimise, and the program unloads and shows the window
        // again, so the refused state has to be restored at that Show.
        if (unloadedFirst) {
            window->setWindowState(Qt::WindowMinimized);
            w.Unload();
            smoke::pump();
            w.Show();
        }
        smoke::pump();
        smoke::pump();
        EXPECT_EQ(w.windowState(), tk::WindowState::Normal) << unloadedFirst;
        // The window handle holds no state at all, so the minimise left no trace on screen.
        EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState) << unloadedFirst;
        EXPECT_TRUE(window->isVisible()) << unloadedFirst;
        w.Unload();
        face.doEvents();
    }
}

TEST_F(QtFaceSmoke, APlaceTheProgramGivesLeavesTheStateOnScreenAsTheProgramHasIt)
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
            // Runs inside the wait: the maximise is held, then program.run places the window while
            // it waits, before the held maximise can be taken.
            smoke::soon([&] {
                window->windowHandle()->setWindowStates(Qt::WindowMaximized);
                QCoreApplication::processEvents();
                program.run([&] { w.Move(w.Left() + 150, w.Top() + 150, w.Width() + 300, w.Height() + 150); });
            });
            // A wait that takes no events, so the maximise stays held until it ends.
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
        // Only a held maximise on a window with a maximise box ends maximised; a window shown
        // again after its maximised unload comes back normal.
        EXPECT_EQ(maximisedOnScreen, c.maxButton && c.inAWait) << c.name;
        EXPECT_EQ(w.windowState() == tk::WindowState::Maximized, maximisedOnScreen) << c.name;
        if (!maximisedOnScreen) {
            // When not maximised, the widget's size is exactly the program's scale size in pixels.
            EXPECT_EQ(window->size(), QSize(smoke::px(face, w.ScaleWidth()), smoke::px(face, w.ScaleHeight())))
                << c.name;
        }
        w.Unload();
        face.doEvents();
    }
}

// A close request as the window system makes it: to the window, not to the widget.
void askToClose(QWidget* window)
{
    QCloseEvent request;
    // Marked spontaneous so the face treats it as a request from the window system rather than one
    // from the program.
    QSpontaneKeyEvent::setSpontaneous(&request);
    // Sent to the QWindow rather than the widget, as the window system delivers it.
    QCoreApplication::sendEvent(window->windowHandle(), &request);
}

TEST_F(QtFaceSmoke, InputDuringAWaitWithoutEventsIsHeldAndTakenAfterItInOrder)
{
    frmSmoke& w = shown();
    // The held close request is refused when taken, so the window stays loaded and the Return and
    // click after it still land.
    w.refuseClose = true;
    QWidget* answer = face.widgetFor(w.txtAnswer);
    std::vector<std::string> takenDuringTheWait{"not run"};
    bool stillShown = false;
    // All of this input arrives during a wait that takes no events, so none of it may reach a
    // handler yet.
    smoke::soon([&] {
        QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton);
        QTest::keyClicks(answer, "42");
        askToClose(face.widgetFor(w));
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::mouseClick(face.widgetFor(w.lblQuestion), Qt::LeftButton);
        takenDuringTheWait = w.taken;
        stillShown = face.widgetFor(w)->isVisible();
    });
    // Waits 0.3 seconds without taking events; the queued callback runs inside it.
    program.wait(0.3, false);
    EXPECT_EQ(takenDuringTheWait, std::vector<std::string>{});
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(w.taken, std::vector<std::string>{});
    EXPECT_EQ(w.txtAnswer.Text, "");

    // The next wait that takes events takes them, as they came.
    program.wait(0.05, true);
    // The order the input arrived in: the help click, two keystrokes, the close request, Return
    // pressing OK, then the label click.
    const std::vector<std::string> inOrder{"help", "typed 4", "typed 42", "close", "OK", "label"};
    EXPECT_EQ(w.taken, inOrder);
    EXPECT_TRUE(w.loaded());
    // OK's handler ran after the wait, so its caption change is on screen.
    EXPECT_EQ(qobject_cast<QLabel*>(face.widgetFor(w.lblQuestion))->text(), "Well done");
}

TEST_F(QtFaceSmoke, HeldInputOutlastsTheNextWaitWithoutEventsAndComesBeforeLaterInput)
{
    frmSmoke& w = shown();
    // The first click is held by this wait; the second wait holds the next one behind it.
    smoke::soon([&] { QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton); });
    program.wait(0.1, false);
    // A repaint and a second wait that takes none: still held.
    w.Refresh();
    smoke::soon([&] { QTest::mouseClick(face.widgetFor(w.lblQuestion), Qt::LeftButton); });
    program.wait(0.1, false);
    EXPECT_EQ(w.taken, std::vector<std::string>{});
    // doEvents takes both held clicks in order, so the OK click made afterwards comes last.
    face.doEvents();
    QTest::mouseClick(face.widgetFor(w.cmdOK), Qt::LeftButton);
    const std::vector<std::string> inOrder{"help", "label", "OK"};
    EXPECT_EQ(w.taken, inOrder);
}

TEST_F(QtFaceSmoke, InputThatComesWhileSomeIsStillHeldWaitsBehindIt)
{
    frmSmoke& w = shown();
    smoke::soon([&] { QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton); });
    program.wait(0.1, false);
    // The wait is over, but what it held has not been taken yet.
    QTest::mouseClick(face.widgetFor(w.lblQuestion), Qt::LeftButton);
    // The held help click is taken before the label click that came after the wait.
    smoke::pump();
    const std::vector<std::string> inOrder{"help", "label"};
    EXPECT_EQ(w.taken, inOrder);
}

TEST_F(QtFaceSmoke, InputHeldWhenTheProgramEndsIsDropped)
{
    frmSmoke& w = shown();
    smoke::soon([&] { QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton); });
    program.wait(0.1, false);
    // Ending the program drops the held help click, so its handler never runs.
    program.run([&] { program.End(); });
    smoke::pump();
    EXPECT_EQ(w.helpClicks, 0);
}

TEST_F(QtFaceSmoke, ACloseRequestWhileTheQuitQuestionIsOpenLeavesTheWindowOnScreen)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*)> closeAgain;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"from the window system, then No", askToClose, QMessageBox::No},
        {"by QWidget::close, then No", [](QWidget* w) { w->close(); }, QMessageBox::No},
        {"by QWidget::close, then Yes", [](QWidget* w) { w->close(); }, QMessageBox::Yes},
    };
    frmAsks& w = program.win<frmAsks>();
    w.Show();
    smoke::pump();
    QWidget* window = face.widgetFor(w);
    smoke::ShownMessageBoxes shownBoxes;
    for (const Case& c : cases) {
        bool onScreen = false, running = false;
        // When the quit question opens, the test closes the window again, records whether the
        // window is still on screen and the program running, then clicks this case's answer.
        smoke::when([] { return smoke::openMessageBox() != nullptr; }, [&] {
            c.closeAgain(window);
            smoke::pump();
            onScreen = window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible();
            running = !program.ended() && w.Visible();
            QTest::mouseClick(smoke::openMessageBox()->button(c.answer), Qt::LeftButton);
        });
        // The first close request opens the question; guarded gives false if the answer never came
        // within 5000 ms.
        const bool answered = smoke::guarded(program, 5000, [&] { askToClose(window); });
        EXPECT_TRUE(answered) << c.name;
        EXPECT_TRUE(onScreen) << c.name;
        EXPECT_TRUE(running) << c.name;
        // &c - cases is the case's index, 0 to 2, so the count of boxes shown so far must be index
        // + 1: one question for each case, none for the second close.
        EXPECT_EQ(shownBoxes.boxes().size(), std::size_t(&c - cases + 1)) << c.name << ": asked once";
        // Yes ends the program, so the remaining checks of a still-usable window do not apply.
        if (c.answer == QMessageBox::Yes) {
            EXPECT_TRUE(program.ended()) << c.name;
            continue;
        }
        // Still usable: on screen, and it takes clicks.
        ASSERT_TRUE(window->windowHandle() && window->windowHandle()->isVisible()) << c.name;
        const int before = w.clicks;
        QTest::mouseClick(face.widgetFor(w.cmdCount), Qt::LeftButton);
        EXPECT_EQ(w.clicks, before + 1) << c.name;
    }
}

TEST_F(QtFaceSmoke, AWaitThatTakesEventsEndsAsSoonAsAHandlerShortensIt)
{
    frmSmoke& w = shown();
    double seconds = 30;
    // The wait reads its length through the lambda, so a click setting seconds to 0 ends it once
    // taken, well before 30 seconds.
    w.cmdHelp.onClick = [&] { seconds = 0; };
    smoke::soon([&] { QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton); });
    bool rescued = false;
    // After 5000 ms the guard shortens the wait itself and marks the test as rescued.
    QTimer* rescue = smoke::guard(5000, [&] {
        rescued = true;
        seconds = 0;
    });
    program.wait([&] { return seconds; }, true);
    delete rescue;
    EXPECT_FALSE(rescued);
}

TEST_F(QtFaceSmoke, AWaitWithoutEventsStillPaints)
{
    frmSmoke& w = shown();
    QWidget* label = face.widgetFor(w.lblQuestion);
    // Counts paint events without taking them, since eventFilter returns false and the label still
    // paints.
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
    // A wait that takes no events must still let the label's repaint through.
    program.wait(0.2, false);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(QtFaceSmoke, AWaitLeavesTheProcessorFree)
{
    frmSmoke& w = shown();
    // Runs once without and once with events, each with a click held during the wait.
    for (bool processEvents : {false, true}) {
        // Input held during the wait does not keep it busy either.
        smoke::soon([&] { QTest::mouseClick(face.widgetFor(w.cmdHelp), Qt::LeftButton); });
        // std::clock measures processor time, not wall time: a 0.4 second wait may use under 0.04
        // seconds, a tenth of it.
        const std::clock_t start = std::clock();
        program.wait(0.4, processEvents);
        const double cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_LT(cpuSeconds, 0.04) << (processEvents ? "with events" : "without events");
    }
}

TEST_F(QtFaceSmoke, ADockedPanelRunsTheWholeEdgeWithItsButtonsAndFollowsTheWindow)
{
    frmDocked& w = program.win<frmDocked>();
    w.Show();
    smoke::pump();
    auto* window = dynamic_cast<tk::qt::WindowWidget*>(face.widgetFor(w));
    ASSERT_NE(window, nullptr);
    // The panel's 655 twips as pixels; at 15 twips per pixel that is 43.67, so 44.
    const int thickness = smoke::px(face, 655);
    // Where the panel stands in an inner area of the given size.
    auto expected = [&](tk::Align edge, QSize area) {
        switch (edge) {
        case tk::Align::Top:
            return QRect(0, 0, area.width(), thickness);
        case tk::Align::Right:
            return QRect(area.width() - thickness, 0, thickness, area.height());
        default:
            return QRect(0, 0, thickness, area.height());
        }
    };
    for (tk::Align edge : {tk::Align::Top, tk::Align::Right, tk::Align::Left}) {
        const char* name = edge == tk::Align::Top ? "top" : edge == tk::Align::Right ? "right" : "left";
        w.Picture1.dock(edge, 655);
        // The program lays the buttons along the edge, as a toolbar that moves does.
        const bool across = edge == tk::Align::Top;
        // Across the top the second button sits beside the first at 600, 0; down a side it sits
        // below it at 0, 600.
        w.cmdSecond.Move(across ? 600 : 0, across ? 0 : 600, 600, 600);
        face.doEvents();
        QWidget* panel = face.widgetFor(w.Picture1);
        QWidget* second = face.widgetFor(w.cmdSecond);
        // The panel follows the window's inner area, not the whole widget.
        EXPECT_EQ(panel->geometry(), expected(edge, window->inner()->size())) << name;
        EXPECT_EQ(second->parentWidget(), panel) << name;
        EXPECT_EQ(second->geometry().topLeft(), QPoint(across ? smoke::px(face, 600) : 0, across ? 0 : smoke::px(face, 600)))
            << name;

        window->resize(window->width() + 60, window->height() - 30);
        smoke::pump();
        EXPECT_EQ(panel->geometry(), expected(edge, window->inner()->size())) << name << ", resized";

        window->setWindowState(Qt::WindowMaximized);
        smoke::pump();
        EXPECT_EQ(panel->geometry(), expected(edge, window->inner()->size())) << name << ", maximised";
        // Maximised, the inner area fills the whole widget.
        EXPECT_EQ(window->inner()->size(), window->size()) << name << ", maximised";
        window->setWindowState(Qt::WindowNoState);
        smoke::pump();

        // Its buttons take real clicks where they stand.
        QTest::mouseClick(second, Qt::LeftButton);
    }
    // One click for each of the three edges.
    EXPECT_EQ(w.secondClicks, 3);
}

// --- the input box ---

// What an open input box shows.
struct InputBoxSeen {
    QString title, prompt, startText;
    QWidget* owner = nullptr;
};

// Null when no modal widget is active or the active one is not an input dialog.
QInputDialog* openInputBox() { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()); }

TEST_F(QtFaceSmoke, AnInputBoxStartsEmptyAndGivesWhatIsTyped)
{
    shown();
    InputBoxSeen seen;
    // Runs inside InputBox's own loop: records what the box shows, checks the field has focus,
    // types and presses Return.
    smoke::soon([&] {
        QInputDialog* box = openInputBox();
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->labelText(), box->textValue(), box->parentWidget()};
        auto* field = box->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(box->focusWidget(), field);
        QTest::keyClicks(field, "12.5");
        QTest::keyClick(field, Qt::Key_Return);
    });
    // The typed text comes back as the answer.
    EXPECT_EQ(program.InputBox("What is the next number?", "Predict"), "12.5");
    EXPECT_EQ(seen.title, "Predict");
    EXPECT_EQ(seen.prompt, "What is the next number?");
    EXPECT_EQ(seen.startText, "");
}

TEST_F(QtFaceSmoke, AnInputBoxLeftWithoutOKGivesNothing)
{
    shown();
    struct Case {
        const char* name;
        std::function<void(QInputDialog*)> leave;
    } cases[] = {
        {"Cancel after typing",
         [](QInputDialog* box) {
             QTest::keyClicks(box->findChild<QLineEdit*>(), "7");
             for (QPushButton* button : box->findChildren<QPushButton*>())
                 if (button->text().remove(u'&') == "Cancel")
                     QTest::mouseClick(button, Qt::LeftButton);
         }},
        {"Escape after typing",
         [](QInputDialog* box) {
             QTest::keyClicks(box->findChild<QLineEdit*>(), "7");
             QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Escape);
         }},
        {"OK on the empty field", [](QInputDialog* box) { QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return); }},
    };
    for (const Case& c : cases) {
        bool open = false;
        // Opens the box only to leave it as the case says; open records that a box was found.
        smoke::soon([&] {
            QInputDialog* box = openInputBox();
            open = box != nullptr;
            if (box)
                c.leave(box);
        });
        // If the case failed to close the box, the guard accepts it so InputBox returns and the
        // check on its result fails instead of blocking the test.
        QTimer* rescue = smoke::guard(5000, [] {
            if (QInputDialog* box = openInputBox())
                box->done(QDialog::Accepted);
        });
        EXPECT_EQ(program.InputBox("What is the next number?", "Predict"), "") << c.name;
        delete rescue;
        EXPECT_TRUE(open) << c.name;
    }
}

TEST_F(QtFaceSmoke, AnInputBoxBelongsToTheModalWindowInFront)
{
    shown();
    frmModal& m = program.win<frmModal>();
    QWidget* owner = nullptr;
    std::string answer = "not asked";
    // The outer callback runs inside the modal loop and asks through program.run; the inner one
    // finds the box, notes its owner and escapes; then the outer hides the modal window, ending
    // ShowModal.
    smoke::soon([&] {
        smoke::soon([&] {
            QInputDialog* box = openInputBox();
            owner = box ? box->parentWidget() : nullptr;
            if (box)
                QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Escape);
        });
        program.run([&] { answer = program.InputBox("What is the next number for counter 1?", "Predict Counter 1"); });
        m.Hide();
    });
    QTimer* rescue = smoke::guard(5000, [&] { m.Hide(); });
    m.ShowModal();
    delete rescue;
    // The box's parent is the modal window in front, not the main window.
    EXPECT_EQ(owner, face.widgetFor(m));
    EXPECT_EQ(answer, "");
}

TEST_F(QtFaceSmoke, AnInputBoxOpenWhenTheProgramEndsCloses)
{
    shown();
    // QPointer becomes null if the dialog is deleted, so the later checks stay valid either way.
    QPointer<QInputDialog> box;
    smoke::soon([&] {
        box = openInputBox();
        // Ending the program while the box is open makes InputBox leave by throwing
        // tk::ProgramEnded.
        program.run([&] { program.End(); });
    });
    QTimer* rescue = smoke::guard(5000, [&] {
        if (box)
            box->reject();
    });
    bool unwound = false;
    try {
        program.InputBox("What is the next number?", "Predict");
    } catch (const tk::ProgramEnded&) {
        unwound = true;
    }
    // The guard is still pending, so the box closed without it.
    EXPECT_TRUE(rescue->isActive());
    delete rescue;
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(!box || box->isHidden());
}

TEST_F(QtFaceSmoke, AMessageBoxShowsTheRequestAndGivesTheChosenAnswer)
{
    shown();
    QString title, text;
    smoke::soon([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    const tk::MsgAnswer answer =
        program.MsgBox("Line one\r\nLine two", tk::MsgButtons::YesNo, tk::MsgIcon::Question, "Pelorin");
    EXPECT_EQ(answer, tk::MsgAnswer::No);
    EXPECT_EQ(title, "Pelorin");
    EXPECT_EQ(text, "Line one\nLine two");
}

// The width a title needs in a window manager's title bar: its text in the bold title font, and the
// icon and three frame buttons, each as wide as the fixed frame's caption bar (18 pixels) is high.
int titleBarNeeds(const QString& title)
{
    // The system title font, made bold.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // Four squares of 18 pixels add 72: a title 200 pixels wide needs 272.
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 18;
}

TEST_F(QtFaceSmoke, BoxesWithShortPromptsAreAsWideAsTheirTitlesNeed)
{
    shown();
    struct Case {
        const char* prompt;
        tk::MsgIcon icon;
        const char* title;
        bool inputBox;
    } cases[] = {
        {"Well done!", tk::MsgIcon::Exclamation, "Rondelo", false},
        {"Try again.", tk::MsgIcon::Information, "Rondelo", false},
        {"Sure?", tk::MsgIcon::None, "Pelorin - Teacher Options", false},
        {"Name?", tk::MsgIcon::None, "Pelorin - Teacher Options", true},
    };
    for (const Case& c : cases) {
        int width = 0;
        smoke::soon([&] {
            // Cast to QDialog so one check covers both message boxes and input boxes.
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << c.prompt;
            width = box->width();
            box->reject();
        });
        if (c.inputBox)
            program.InputBox(c.prompt, c.title);
        else
            program.MsgBox(c.prompt, tk::MsgButtons::OkOnly, c.icon, c.title);
        // Each box must be at least as wide as its title needs, however short its prompt.
        EXPECT_GE(width, titleBarNeeds(QString::fromUtf8(c.title))) << c.prompt;
    }
}

TEST_F(QtFaceSmoke, HelpOpensAnExistingPageOnly)
{
    // Counts visible top-level QTextBrowser windows, which is how an open help page appears.
    auto helpWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QTextBrowser*>(w) && w->isVisible())
                ++n;
        return n;
    };
    // A page that does not exist opens no window.
    program.openHelp("No Such Page.html", nullptr);
    EXPECT_EQ(helpWindows(), 0);
    program.openHelp("Pelorin Help.html", nullptr);
    EXPECT_EQ(helpWindows(), 1);
}

TEST_F(QtFaceSmoke, GrabGivesAPictureOfTheWindow)
{
    frmSmoke& w = shown();
    const QImage image = face.grab(w);
    ASSERT_FALSE(image.isNull());
    // The picture has the window widget's pixel size.
    EXPECT_EQ(image.size(), face.widgetFor(w)->size());
    EXPECT_TRUE(smoke::hasDrawing(image));
    // Saved to a file so the picture can be looked at after the run.
    const auto file = smoke::savePng(image, "frmSmoke");
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace

namespace {

TEST_F(QtFaceSmoke, TheFocusedButtonShowsItsFocusMarkWhereverTheProgramPutsTheFocus)
{
    frmSmoke& w = shown();
    auto* ok = widget<QPushButton>(w.cmdOK);
    auto* help = widget<QPushButton>(w.cmdHelp);
    // Images of both buttons before either has the focus, to compare against.
    const QImage okPlain = ok->grab().toImage();
    const QImage helpPlain = help->grab().toImage();

    // The focus is set from the program's side and shown at the next sync.
    program.run([&] { w.cmdOK.SetFocus(); });
    face.doEvents();
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_NE(ok->grab().toImage(), okPlain) << "a text button";

    program.run([&] { w.cmdHelp.SetFocus(); });
    face.doEvents();
    EXPECT_EQ(QApplication::focusWidget(), help);
    EXPECT_NE(help->grab().toImage(), helpPlain) << "a picture button";
    // Once the focus moves on, OK looks as it did before.
    EXPECT_EQ(ok->grab().toImage(), okPlain) << "the mark leaves with the focus";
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
        // A plain window that is never shown: the hints follow from its properties alone.
        tk::Window window(program, "frmFrame");
        window.Caption = "Frame";
        window.borderStyle = c.border;
        window.ControlBox = c.controlBox;
        window.MinButton = c.minButton;
        window.MaxButton = c.maxButton;
        // The function and decoration bits must match the design exactly, with no extra buttons.
        EXPECT_EQ(tk::qt::frameHints(window), (tk::qt::FrameHints{c.functions, c.decorations})) << c.what;
        const Qt::WindowFlags allButtons =
            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        // Only the close, minimise and maximise hints are compared, whatever other flags the
        // window has.
        EXPECT_EQ(tk::qt::frameFlags(window) & allButtons, c.buttons) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(QtFaceSmoke, AnActionConvertsOnlyTheTextsThatChanged)
{
    tk::testing::frmNumbers& w = program.win<tk::testing::frmNumbers>();
    w.txtList.Text = tk::testing::frmNumbers::lines(100002);
    program.run([&] { w.Show(); });
    smoke::pump();
    auto* list = widget<QPlainTextEdit>(w.txtList);
    ASSERT_NE(list, nullptr);
    // With this text the editor holds 100003 blocks; one more line ending in a break raises it to
    // 100004.
    EXPECT_EQ(list->blockCount(), 100003);
    // The document's revision changes on every edit, so an equal revision later proves the text
    // was not set again.
    const int shownRevision = list->document()->revision();

    // Three clicks on Next; the count label must read 3 while the long list stays untouched.
    for (int i = 1; i <= 3; ++i)
        QTest::mouseClick(face.widgetFor(w.cmdNext), Qt::LeftButton);
    EXPECT_EQ(widget<QLabel>(w.lblCount)->text(), "3") << "the window was brought up to date";
    EXPECT_EQ(list->document()->revision(), shownRevision) << "the unchanged text was not set again";

    w.txtList.Text += "100003\r\n";
    face.doEvents();
    // A real change to the text still reaches the editor at the next sync.
    EXPECT_NE(list->document()->revision(), shownRevision);
    EXPECT_EQ(list->blockCount(), 100004);
}

}  // namespace
