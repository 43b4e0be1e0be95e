// The Qt face's controls: where they stand and how they look, and the clicks, keys and values they
// pass to the program.
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

#include "toolkit/qt/qt_window.h"
#include "toolkit/testing/number_list_window.h"
#include "toolkit_smoke.h"
#include "user_input.h"

namespace smoke {
namespace {

using QtFaceControls = QtFaceSmoke;

// A click, and the event loop run until the program has taken it.
void clickNow(QWidget* target, QPoint at = {})
{
    // Pumping after the click lets the handler and the face's update finish before the caller
    // checks anything.
    user::click(target, at);
    smoke::pump();
}

// A sizable window with a panel of two buttons that the tests dock to one edge or another.
class frmDocked : public tk::Window {
public:
    // secondClicks lets the docking test confirm that cmdSecond still receives real clicks after
    // each move.
    explicit frmDocked(tk::Program& p) : tk::Window(p, "frmDocked") { cmdSecond.onClick = [this] { ++secondClicks; }; }
    tk::PictureBox Picture1{*this, "Picture1"};
    // The third argument puts the buttons inside Picture1; the docking test checks that each
    // button's widget has the panel as its parent.
    tk::CommandButton cmdFirst{*this, "cmdFirst", &Picture1};
    tk::CommandButton cmdSecond{*this, "cmdSecond", &Picture1};
    int secondClicks = 0;

protected:
    // Sizes are in twips; at 15 twips per pixel the 6000 × 4000 client area is 400 × 267 pixels,
    // because 266.67 rounds to 267.
    void design() override
    {
        Caption = "Docked";
        borderStyle = tk::BorderStyle::Sizable;
        setClientSize(6000, 4000);
        cmdFirst.Move(0, 0, 600, 600);
        cmdSecond.Move(600, 0, 600, 600);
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

TEST_F(QtFaceControls, WindowAndControlsStandAtTheirPixelPlaces)
{
    frmSmoke& w = shown();
    QWidget* window = face.widgetFor(w);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Smoke");
    EXPECT_EQ(window->size(), QSize(smoke::px(face, w.ScaleWidth()), smoke::px(face, w.ScaleHeight())));
    // The window stands at 300, 450 twips, which is 20, 30 pixels at 15 twips per pixel.
    EXPECT_EQ(window->pos(), QPoint(smoke::px(face, 300), smoke::px(face, 450)));

    auto* label = widget<QLabel>(w.lblQuestion);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(smoke::px(face, 1500), smoke::px(face, 450), smoke::px(face, 3000),
                                       smoke::px(face, 375)));
    // The exact pixel figure is known only at 15 twips per pixel: 1500 / 15 = 100.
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
    face.doEvents();
    EXPECT_EQ(label->x(), smoke::px(face, 750));
    EXPECT_TRUE(help->isHidden());
}

TEST_F(QtFaceControls, ClicksReachTheHandlersOfUsableControlsOnly)
{
    frmSmoke& w = shown();
    clickNow(face.widgetFor(w.cmdHelp));
    clickNow(face.widgetFor(w.lblQuestion));
    EXPECT_EQ(w.helpClicks, 1);
    EXPECT_EQ(w.labelClicks, 1);

    // A disabled control gets a disabled Qt widget, so the click never reaches the handler and
    // helpClicks stays at 1.
    w.cmdHelp.Enabled = false;
    face.doEvents();
    EXPECT_FALSE(face.widgetFor(w.cmdHelp)->isEnabled());
    clickNow(face.widgetFor(w.cmdHelp));
    EXPECT_EQ(w.helpClicks, 1);
}

TEST_F(QtFaceControls, AHandlerThatFailsIsStoppedTheUserIsToldAndTheProgramGoesOn)
{
    frmSmoke& w = shown();
    // Collects the message boxes opened during the test, so the count below shows the face opened
    // only its own error box.
    smoke::ShownMessageBoxes opened;
    w.cmdHelp.onClick = [] { throw std::runtime_error("a fault in a handler"); };
    QString told;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    smoke::when([] { return smoke::openMessageBox() && smoke::keyWindow() == smoke::openMessageBox(); }, [&] {
        QMessageBox* box = smoke::openMessageBox();
        told = box->text();
        icon = box->icon();
        user::key(Qt::Key_Return);
    });
    // The inner wait of 4500 ms ends before the guard's 5000 ms, so a stalled box makes the wait
    // fail before the guard steps in.
    ASSERT_TRUE(smoke::guarded(program, 5000, [&] {
        user::click(face.widgetFor(w.cmdHelp));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty() && !smoke::openMessageBox(); }, 4500));
    }));
    EXPECT_TRUE(told.contains(QStringLiteral("a fault in a handler"))) << told.toStdString();
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(opened.boxes().size(), 1u) << "the face's own box, and no other";
    EXPECT_EQ(smoke::openMessageBox(), nullptr);
    EXPECT_FALSE(program.ended());
    EXPECT_TRUE(face.widgetFor(w)->isVisible());
    // The label's handler still runs after the fault, so the failed handler has not stopped event
    // handling.
    clickNow(face.widgetFor(w.lblQuestion));
    EXPECT_EQ(w.labelClicks, 1);
}

TEST_F(QtFaceControls, TypingReachesTheTextBoxAndEnterPressesTheDefaultButton)
{
    frmSmoke& w = shown();
    auto* answer = widget<QLineEdit>(w.txtAnswer);
    ASSERT_TRUE(smoke::giveKeyboard(face.widgetFor(w)));
    user::type("42");
    smoke::pump();
    EXPECT_EQ(w.txtAnswer.Text, "42");
    // One change per typed character: "4" and "2" give two changes.
    EXPECT_EQ(w.changes, 2);
    EXPECT_TRUE(w.txtAnswer.hasFocus());

    user::key(Qt::Key_Return);
    smoke::pump();
    EXPECT_EQ(w.okClicks, 1);
    // What the handler changed is on screen when it returns.
    EXPECT_EQ(answer->text(), "");
    EXPECT_EQ(widget<QLabel>(w.lblQuestion)->text(), "Well done");
}

TEST_F(QtFaceControls, AMultiLineBoxTellsTheProgramTheCaretWhereTheUserTyped)
{
    frmSmoke& w = program.win<frmSmoke>();
    w.txtAnswer.MultiLine = true;
    w.txtAnswer.Text = "ab\r\ncd";
    w.Show();
    smoke::pump();
    auto* edit = widget<QPlainTextEdit>(w.txtAnswer);
    ASSERT_NE(edit, nullptr);
    // The user clicks into the box, goes to the end of its text, one character back, and types.
    clickNow(edit);
    ASSERT_TRUE(smoke::giveKeyboard(face.widgetFor(w)));
    ASSERT_TRUE(edit->hasFocus());
    // Ctrl+End puts the caret at 5, after "ab\ncd"; Left moves it to 4, and typing "X" there gives
    // "ab\ncXd" with the caret at 5.
    user::key(Qt::Key_End, Qt::ControlModifier);
    user::key(Qt::Key_Left);
    user::type("X");
    smoke::pump();
    EXPECT_EQ(edit->toPlainText(), "ab\ncXd");
    EXPECT_EQ(edit->textCursor().position(), 5);
    // The program counts the line break as the two characters its text holds.
    EXPECT_EQ(w.txtAnswer.Text, "ab\r\ncXd");
    // In the program's text the break is "\r\n", so Qt's caret at 5 becomes 6.
    EXPECT_EQ(w.txtAnswer.SelStart(), 6);
}

TEST_F(QtFaceControls, OptionButtonsAndCheckBoxesShowTheToolkitsValues)
{
    frmSmoke& w = shown();
    auto* easy = widget<QRadioButton>(w.optEasy);
    auto* hard = widget<QRadioButton>(w.optHard);
    EXPECT_TRUE(easy->isChecked());
    // Qt takes a click on the indicator or the caption, not on the empty rest of the control.
    clickNow(hard, QPoint(6, hard->height() / 2));
    EXPECT_EQ(w.optHard.Value, -1);
    EXPECT_EQ(w.optEasy.Value, 0);
    EXPECT_TRUE(hard->isChecked());
    EXPECT_FALSE(easy->isChecked());

    // Selecting from the program side must also reach Qt, clearing the other option button at the
    // next sync.
    w.optEasy.select();
    face.doEvents();
    EXPECT_TRUE(easy->isChecked());
    EXPECT_FALSE(hard->isChecked());

    clickNow(widget<QCheckBox>(w.chkSound), QPoint(6, hard->height() / 2));
    EXPECT_EQ(w.chkSound.Value, 1);
    EXPECT_TRUE(widget<QCheckBox>(w.chkSound)->isChecked());
}

TEST_F(QtFaceControls, ADockedPanelRunsTheWholeEdgeWithItsButtonsAndFollowsTheWindow)
{
    frmDocked& w = program.win<frmDocked>();
    w.Show();
    smoke::pump();
    auto* window = dynamic_cast<tk::qt::WindowWidget*>(face.widgetFor(w));
    ASSERT_NE(window, nullptr);
    // The panel's 655 twips in pixels: 655 / 15 = 43.67, which rounds to 44.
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
        // Docks the panel to each edge in turn; the loop runs three times, so secondClicks ends at
        // 3.
        w.Picture1.dock(edge, 655);
        // The program lays the buttons along the edge, as a toolbar that moves does.
        const bool across = edge == tk::Align::Top;
        // Along the top the second button sits at 600, 0 twips; on a side edge it stacks below the
        // first at 0, 600.
        w.cmdSecond.Move(across ? 600 : 0, across ? 0 : 600, 600, 600);
        face.doEvents();
        QWidget* panel = face.widgetFor(w.Picture1);
        QWidget* second = face.widgetFor(w.cmdSecond);
        EXPECT_EQ(panel->geometry(), expected(edge, window->inner()->size())) << name;
        EXPECT_EQ(second->parentWidget(), panel) << name;
        EXPECT_EQ(second->geometry().topLeft(), QPoint(across ? smoke::px(face, 600) : 0, across ? 0 : smoke::px(face, 600)))
            << name;

        // 60 pixels wider and 30 shorter, so both the panel's length and its placement on the
        // right edge must follow the change.
        const QSize normal = window->size() + QSize(60, -30);
        user::resize(window, normal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == normal; })) << name << ", resized";
        smoke::pump();
        EXPECT_EQ(panel->geometry(), expected(edge, window->inner()->size())) << name << ", resized";

        user::maximise(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized() && window->size() != normal; })) << name;
        smoke::pump();
        EXPECT_EQ(panel->geometry(), expected(edge, window->inner()->size())) << name << ", maximised";
        EXPECT_EQ(window->inner()->size(), window->size()) << name << ", maximised";
        // Restores the normal size so each edge starts from the same window size after being
        // maximised.
        user::restore(window, normal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized() && window->size() == normal; })) << name;
        smoke::pump();

        // Its buttons take real clicks where they stand.
        clickNow(second);
    }
    EXPECT_EQ(w.secondClicks, 3);
}

// Each button is grabbed unfocused and again focused; the two pictures must differ, and they must
// match again once the focus has moved on.
TEST_F(QtFaceControls, TheFocusedButtonShowsItsFocusMarkWhereverTheProgramPutsTheFocus)
{
    frmSmoke& w = shown();
    auto* ok = widget<QPushButton>(w.cmdOK);
    auto* help = widget<QPushButton>(w.cmdHelp);
    const QImage okPlain = ok->grab().toImage();
    const QImage helpPlain = help->grab().toImage();

    program.run([&] { w.cmdOK.SetFocus(); });
    face.doEvents();
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_NE(ok->grab().toImage(), okPlain) << "a text button";

    program.run([&] { w.cmdHelp.SetFocus(); });
    face.doEvents();
    EXPECT_EQ(QApplication::focusWidget(), help);
    EXPECT_NE(help->grab().toImage(), helpPlain) << "a picture button";
    EXPECT_EQ(ok->grab().toImage(), okPlain) << "the mark leaves with the focus";
}

// A window with a tab control and a button after it.
class frmTabbed : public tk::Window {
public:
    explicit frmTabbed(tk::Program& p) : tk::Window(p, "frmTabbed") {}
    tk::TabControl tabs{*this, "tabs"};
    tk::CommandButton cmdLast{*this, "cmdLast"};

protected:
    void design() override
    {
        Caption = "Tabbed";
        setClientSize(6000, 4000);
        tabs.Move(0, 600, 5000, 2500);
        tabs.setTabs({"One", "Two"});
        cmdLast.Move(0, 3300, 1200, 495);
    }
};

// Shift+Tab is Qt's to move; the focus lands on the tabs inside the tab control, and the program follows.
TEST_F(QtFaceControls, ShiftTabOntoATabControlGivesItTheProgramsFocus)
{
    // The focus starts on cmdLast, so Shift+Tab moves it back to the tab control.
    frmTabbed& w = program.win<frmTabbed>();
    w.Show();
    smoke::pump();
    program.run([&] { w.cmdLast.SetFocus(); });
    face.doEvents();
    QWidget* top = face.widgetFor(w);
    ASSERT_TRUE(smoke::giveKeyboard(top));
    user::key(Qt::Key_Tab, Qt::ShiftModifier);
    smoke::pump();
    // The tab control's Qt widget passes its focus to a proxy, the tab row; the program must still
    // report the tab control as focused.
    EXPECT_EQ(QApplication::focusWidget(), face.widgetFor(w.tabs)->focusProxy());
    EXPECT_EQ(w.focused(), &w.tabs);
}

TEST_F(QtFaceControls, AnActionConvertsOnlyTheTextsThatChanged)
{
    tk::testing::frmNumbers& w = program.win<tk::testing::frmNumbers>();
    // 100002 lines give 100003 blocks, because the text ends with a line break and Qt counts the
    // empty block after it.
    w.txtList.Text = tk::testing::frmNumbers::lines(100002);
    program.run([&] { w.Show(); });
    smoke::pump();
    auto* list = widget<QPlainTextEdit>(w.txtList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->blockCount(), 100003);
    const int shownRevision = list->document()->revision();

    for (int i = 1; i <= 3; ++i)
        clickNow(face.widgetFor(w.cmdNext));
    EXPECT_EQ(widget<QLabel>(w.lblCount)->text(), "3") << "the window was brought up to date";
    // Three actions changed the count label but not the list, so the list's document revision
    // stays the same: its huge text was not set again.
    EXPECT_EQ(list->document()->revision(), shownRevision) << "the unchanged text was not set again";

    // A changed text is set again: one more line gives 100004 blocks and a new revision.
    w.txtList.Text += "100003\r\n";
    face.doEvents();
    EXPECT_NE(list->document()->revision(), shownRevision);
    EXPECT_EQ(list->blockCount(), 100004);
}

TEST_F(QtFaceControls, GrabGivesAPictureOfTheWindow)
{
    frmSmoke& w = shown();
    // The picture must be the size of the window's widget and show some drawing; it is then saved
    // as a PNG to check that the file is written.
    const QImage image = face.grab(w);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), face.widgetFor(w)->size());
    EXPECT_TRUE(smoke::hasDrawing(image));
    const auto file = smoke::savePng(image, "frmSmoke");
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace smoke
