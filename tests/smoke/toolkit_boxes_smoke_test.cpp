// The Qt face's boxes: input boxes, message boxes and the help window.
#include <functional>

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "toolkit_smoke.h"
#include "user_input.h"
#include "toolkit/qt/qt_colourdialog.h"
#include "toolkit/qt/qt_face.h"

namespace smoke {
namespace {

using QtFaceBoxes = QtFaceSmoke;

// What an open input box shows.
struct InputBoxSeen {
    QString title, prompt, startText;
    QWidget* owner = nullptr;
};

// Gives null both when no modal widget is active and when the active one is some other kind of
// dialog, because qobject_cast yields null for a widget that is not a QInputDialog.
QInputDialog* openInputBox() { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()); }

// Whether an input box is open and has the keyboard.
bool inputBoxHasKeyboard() { return openInputBox() && smoke::keyWindow() == openInputBox(); }

TEST_F(QtFaceBoxes, AnInputBoxStartsEmptyAndGivesWhatIsTyped)
{
    shown();
    InputBoxSeen seen;
    // The box is open only while InputBox below runs, so what to read and type is arranged before
    // that call and acts once the box has the keyboard.
    smoke::when(inputBoxHasKeyboard, [&] {
        QInputDialog* box = openInputBox();
        ASSERT_NE(box, nullptr);
        // Read before anything is typed, so startText is the field's text as the box opened, and
        // the owner is recorded while the box still exists.
        seen = {box->windowTitle(), box->labelText(), box->textValue(), box->parentWidget()};
        auto* field = box->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Typing goes to the field without a click only if the field already holds the focus when
        // the box opens.
        EXPECT_EQ(box->focusWidget(), field);
        user::type("12.5");
        user::key(Qt::Key_Return);
    });
    EXPECT_EQ(program.InputBox("What is the next number?", "Predict"), "12.5");
    EXPECT_EQ(seen.title, "Predict");
    EXPECT_EQ(seen.prompt, "What is the next number?");
    EXPECT_EQ(seen.startText, "");
}

// Each case leaves the box without OK on typed text; the last shows that OK on an empty field also
// gives "", so it cannot be told apart from a cancel.
TEST_F(QtFaceBoxes, AnInputBoxLeftWithoutOKGivesNothing)
{
    shown();
    struct Case {
        const char* name;
        std::function<void(QInputDialog*)> leave;
    } cases[] = {
        {"Cancel after typing",
         [](QInputDialog* box) {
             user::type("7");
             // Button texts may carry a mnemonic ampersand, so "&Cancel" is compared as "Cancel".
             for (QPushButton* button : box->findChildren<QPushButton*>())
                 if (button->text().remove(u'&') == "Cancel")
                     user::click(button);
         }},
        {"Escape after typing",
         [](QInputDialog*) {
             user::type("7");
             user::key(Qt::Key_Escape);
         }},
        {"OK on the empty field", [](QInputDialog*) { user::key(Qt::Key_Return); }},
    };
    for (const Case& c : cases) {
        // Records that the box really opened, so a "" result cannot pass for a box that never
        // appeared.
        bool open = false;
        smoke::when(inputBoxHasKeyboard, [&] {
            QInputDialog* box = openInputBox();
            open = box != nullptr;
            if (box)
                c.leave(box);
        });
        // If a case's own way out fails, the guard accepts the box after 5000 ms so InputBox
        // returns and the loop goes on; it is deleted once the call returns, so it cannot fire
        // during a later case.
        QTimer* rescue = smoke::guard(5000, [] {
            if (QInputDialog* box = openInputBox())
                box->done(QDialog::Accepted);
        });
        EXPECT_EQ(program.InputBox("What is the next number?", "Predict"), "") << c.name;
        delete rescue;
        EXPECT_TRUE(open) << c.name;
    }
}

TEST_F(QtFaceBoxes, AnInputBoxBelongsToTheModalWindowInFront)
{
    shown();
    // ShowModal below blocks, so the input box is opened from the soon step while the modal window
    // is in front, and the box's owner is compared with that window's widget.
    frmModal& m = program.win<frmModal>();
    QWidget* owner = nullptr;
    // Starts as "not asked", so the final check shows that InputBox ran and that Escape made it
    // return "".
    std::string answer = "not asked";
    smoke::soon([&] {
        smoke::when(inputBoxHasKeyboard, [&] {
            owner = openInputBox()->parentWidget();
            user::key(Qt::Key_Escape);
        });
        program.run([&] { answer = program.InputBox("What is the next number for counter 1?", "Predict Counter 1"); });
        // Hiding the modal window is what lets the ShowModal call below return.
        m.Hide();
    });
    // Hides the modal window after 5000 ms if the steps above stall, so ShowModal cannot block the
    // test for good.
    QTimer* rescue = smoke::guard(5000, [&] { m.Hide(); });
    m.ShowModal();
    delete rescue;
    EXPECT_EQ(owner, face.widgetFor(m));
    EXPECT_EQ(answer, "");
}

// The window manager activates a clicked window in its own time: a box, and the colour chooser, opened
// by a click stand over the window clicked in, not over the window still active.
TEST_F(QtFaceBoxes, DialogsOpenedByAClickStandOverTheWindowClickedIn)
{
    frmSmoke& first = shown();
    frmModal& clicked = program.win<frmModal>();
    clicked.Show();
    smoke::pump();
    // A Qt colour dialog, so chooseColour opens a QDialog that activeModalWidget can find.
    program.setColourDialog(std::make_unique<tk::qt::QtColourDialog>(face));
    clicked.cmdClose.onClick = [&] {
        program.MsgBox("Well done!", tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "Smoke");
        program.colourDialog().chooseColour();
    };
    // The first window takes the keyboard, so the clicked window is not yet active when the click
    // opens the boxes.
    ASSERT_TRUE(smoke::giveKeyboard(face.widgetFor(first)));
    QWidget* boxOwner = nullptr;
    QWidget* chooserOwner = nullptr;
    smoke::when([] { return smoke::openMessageBox() != nullptr; }, [&] {
        QWidget* box = smoke::openMessageBox();
        boxOwner = box ? box->parentWidget() : nullptr;
        // The chooser opens only after the message box is rejected on the next line, so its check
        // is scheduled beforehand.
        smoke::soon([&] {
            auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            chooserOwner = chooser ? chooser->parentWidget() : nullptr;
            if (chooser)
                chooser->reject();
        });
        if (box)
            static_cast<QDialog*>(box)->reject();
    });
    QTimer* rescue = smoke::guard(5000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    user::click(widget(clicked.cmdClose));
    // The 4500 ms wait ends before the 5000 ms guard, so a stall shows up as a failed wait rather
    // than a guard rescue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooserOwner && !QApplication::activeModalWidget(); }, 4500));
    delete rescue;
    EXPECT_EQ(boxOwner, face.widgetFor(clicked));
    EXPECT_EQ(chooserOwner, face.widgetFor(clicked));
}

TEST_F(QtFaceBoxes, AnInputBoxOpenWhenTheProgramEndsCloses)
{
    shown();
    QPointer<QInputDialog> box;
    smoke::soon([&] {
        box = openInputBox();
        // Ends the program from inside the box's modal loop; InputBox must then unwind with
        // tk::ProgramEnded instead of returning text.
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
    // A timer still running shows the guard never fired, so the box closed because the program
    // ended, not through the rescue.
    EXPECT_TRUE(rescue->isActive());
    delete rescue;
    EXPECT_TRUE(unwound);
    // QPointer turns null once the box is deleted, so a deleted box and a hidden box both pass.
    EXPECT_TRUE(!box || box->isHidden());
}

TEST_F(QtFaceBoxes, AMessageBoxShowsTheRequestAndGivesTheChosenAnswer)
{
    shown();
    QString title, text;
    smoke::when([] { return smoke::openMessageBox() != nullptr; }, [&] {
        QMessageBox* box = smoke::openMessageBox();
        title = box->windowTitle();
        text = box->text();
        user::click(box->button(QMessageBox::No));
    });
    // The request holds a "\r\n" line break and the box shows it as "\n".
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
    // For example, a title 100 pixels wide in this font needs 100 + 4 × 18 = 172 pixels.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 18;
}

TEST_F(QtFaceBoxes, BoxesWithShortPromptsAreAsWideAsTheirTitlesNeed)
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
        // Reads the open box's width and rejects it; the rejected call's result is ignored, since
        // only the width is checked.
        smoke::soon([&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << c.prompt;
            width = box->width();
            box->reject();
        });
        if (c.inputBox)
            program.InputBox(c.prompt, c.title);
        else
            program.MsgBox(c.prompt, tk::MsgButtons::OkOnly, c.icon, c.title);
        EXPECT_GE(width, titleBarNeeds(QString::fromUtf8(c.title))) << c.prompt;
    }
}

TEST_F(QtFaceBoxes, HelpOpensAnExistingPageOnly)
{
    // Counts visible top-level QTextBrowser windows, which is how help pages are shown here.
    auto helpWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QTextBrowser*>(w) && w->isVisible())
                ++n;
        return n;
    };
    program.openHelp("No Such Page.html", nullptr);
    EXPECT_EQ(helpWindows(), 0);
    // Expects exactly one window, so the missing page must not have left a hidden browser that
    // this call then shows.
    program.openHelp("Pelorin Help.html", nullptr);
    EXPECT_EQ(helpWindows(), 1);
}

}  // namespace
}  // namespace smoke
