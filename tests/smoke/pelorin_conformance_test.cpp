// pelorin's main road driven by real key presses and mouse clicks on the widgets, with the window
// system's state compared with the program's after every step: what the pupil sees is what the
// program says.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <random>

#include "conformance.h"
#include "menus/frmMenu.h"
#include "menus/newuser.h"
#include "menus/pupildialogs.h"
#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "practice/checkers.h"
#include "practice/generators.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "smoke_util.h"
#include "user_input.h"
#include "toolkit/qt/qt_colourdialog.h"

namespace {

using namespace pelorin;

class Road {
public:
    Road() : face(program, CLASSROOM_ASSETS_DIR) {}

    // The window system and the program agree after `step`.
    void check(const std::string& step)
    {
        smoke::pump();
        const smoke::Mismatches found = smoke::compare(face, program);
        EXPECT_TRUE(found.empty()) << "after " << step << ":\n" << found.text();
    }

    // A key pressed on the keyboard: the window system gives it to the window in front, which gives
    // it to its focus widget. Each of these returns once the event loop has taken what it sent.
    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr) << "no window takes the keyboard";
        user::key(which, modifiers);
        smoke::pump();
    }
    void type(const std::string& text)
    {
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr) << "no window takes the keyboard";
        user::type(QString::fromStdString(text));
        smoke::pump();
    }
    void click(const tk::Control& control, QPoint at = {})
    {
        QWidget* widget = face.widgetFor(control);
        ASSERT_NE(widget, nullptr) << control.name();
        user::click(widget, at);
        smoke::pump();
    }
    // Waits until the window system has given `window` the keyboard.
    bool activated(const tk::Window& window)
    {
        return QTest::qWaitFor([&] { return smoke::keyWindow() == face.widgetFor(window); }, 5000);
    }
    // Whether the modal window on top is `name`, shown and activated: the window system has given it the
    // keyboard.
    std::function<bool()> topIs(const char* name)
    {
        return [this, name] {
            tk::Window* modal = program.topModal();
            return modal && modal->name() == name && face.widgetFor(*modal) && face.widgetFor(*modal)->isVisible() &&
                   smoke::keyWindow() == face.widgetFor(*modal);
        };
    }

    // New User answered from the keyboard alone: a name, a surname, the first month, a year.
    void enterPupil(frmMenu& menu)
    {
        for (const char* dialog : {"frmChristian", "frmSurname"})
            smoke::when(topIs(dialog), [this] {
                type("Sam");
                key(Qt::Key_Return);
            });
        for (const char* dialog : {"frmMonth", "frmYear"})
            smoke::when(topIs(dialog), [this] {
                key(Qt::Key_Down);
                key(Qt::Key_Return);
            });
        ASSERT_TRUE(smoke::guarded(program, 10000, [&] { click(menu.cmdUser); }));
        ASSERT_EQ(program.pupil.firstName, "Sam");
    }
    // The main menu, a pupil entered, and year 2's page open.
    void openYear2()
    {
        ASSERT_TRUE(smoke::guarded(program, 8000, [&] { program.run([&] { program.win<frmMenu>(); }); }));
        frmMenu& menu = program.win<frmMenu>();
        enterPupil(menu);
        click(menu.lblY2);
        ASSERT_TRUE(program.instance<frmY2menu>().Visible());
    }

    Pelorin program;
    tk::qt::QtFace face;
};

// The first objective of a page that opens the plain practice window with draws of its own.
std::vector<tk::Label*> plainObjectives(YearMenuPage& page)
{
    std::vector<tk::Label*> found;
    for (std::size_t i = 0; i < page.rows().size(); ++i) {
        const ObjectiveRow* row = findObjective(page.rows()[i].kind);
        if (row && row->window == PracticeWindowId::Form1 && !row->missingNumberLayout && generatorFor(row->generator))
            found.push_back(page.objectiveLabels()[i].get());
    }
    return found;
}

TEST(PelorinConformance, TheMainRoadShowsWhatTheProgramSaysAfterEveryStep)
{
    smoke::app();
    Road road;
    Pelorin& program = road.program;
    tk::qt::QtFace& face = road.face;
    const std::string firstName = "Anastasia-Marguerite", surname = "Featherstonehaugh-Wolfeschlegelsteinhausen";

    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { program.run([&] { program.win<frmMenu>(); }); }));
    frmMenu& menu = program.win<frmMenu>();
    road.check("start-up");

    // --- New User, answered with the keyboard and the mouse ---
    smoke::when(road.topIs("frmChristian"), [&] {
        road.check("the first-name dialog opens");
        smoke::savePng(face.grab(program.instance<frmChristian>()), "new-user-first-name");
        road.type(firstName);
        road.check("typing the first name");
        road.key(Qt::Key_Return);
    });
    smoke::when(road.topIs("frmSurname"), [&] {
        road.check("the surname dialog opens");
        smoke::savePng(face.grab(program.instance<frmSurname>()), "new-user-surname");
        road.key(Qt::Key_Return);
        road.check("Enter on an empty surname");
        road.type(surname);
        road.key(Qt::Key_Tab);
        road.check("Tab from the surname box");
        road.key(Qt::Key_Return);
    });
    smoke::when(road.topIs("frmMonth"), [&] {
        frmMonth& dialog = program.instance<frmMonth>();
        road.check("the month dialog opens");
        smoke::savePng(face.grab(dialog), "new-user-month");
        // Nothing is picked until the pupil picks it; Enter on no pick keeps the dialog open.
        road.key(Qt::Key_Return);
        road.check("Enter in the month list");
        ASSERT_TRUE(dialog.Visible());
        road.key(Qt::Key_Down);
        road.check("Down in the month list");
        EXPECT_EQ(dialog.List1.ListIndex, 0) << "Down picks the first month";
        auto* list = qobject_cast<QListWidget*>(face.widgetFor(dialog.List1));
        ASSERT_NE(list, nullptr);
        user::click(list->viewport(), list->visualItemRect(list->item(2)).center());
        road.check("a click on March");
        EXPECT_EQ(dialog.List1.ListIndex, 2);
        road.key(Qt::Key_Return);
    });
    smoke::when(road.topIs("frmYear"), [&] {
        frmYear& dialog = program.instance<frmYear>();
        road.check("the year dialog opens");
        smoke::savePng(face.grab(dialog), "new-user-year");
        auto* list = qobject_cast<QListWidget*>(face.widgetFor(dialog.List1));
        ASSERT_NE(list, nullptr);
        const int row = list->count() - 8;
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        user::click(list->viewport(), at);
        road.check("a click on a year");
        user::doubleClick(list->viewport(), at);
    });
    ASSERT_TRUE(smoke::guarded(program, 10000, [&] { road.click(menu.cmdUser); }));
    EXPECT_EQ(program.pupil.firstName, firstName);
    EXPECT_EQ(program.pupil.surname, surname);
    EXPECT_EQ(program.pupil.birthMonthName, "March");
    road.check("New User");

    // The long name stays on the greeting's one line, cut at its edge, clear of the line below it.
    auto* greeting = qobject_cast<QLabel*>(face.widgetFor(menu.lblName));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text().toStdString(), "Hello " + firstName + " " + surname + ".");
    EXPECT_FALSE(greeting->wordWrap());
    EXPECT_GT(greeting->fontMetrics().horizontalAdvance(greeting->text()), greeting->width()) << "a name longer than the line";
    EXPECT_LE(greeting->fontMetrics().height(), greeting->height());
    EXPECT_LE(greeting->geometry().bottom(), face.widgetFor(menu.lblYearGrp)->geometry().top());
    smoke::savePng(face.grab(menu), "long-name-greeting");

    // --- a year page and an objective ---
    road.click(menu.lblY2);
    YearMenuPage& page = program.instance<frmY2menu>();
    ASSERT_TRUE(page.Visible());
    road.check("the year page opens");
    const std::vector<tk::Label*> objectives = plainObjectives(page);
    ASSERT_GE(objectives.size(), 2u);
    road.click(*objectives[0]);
    Form1& practice = program.instance<Form1>();
    ASSERT_TRUE(practice.Visible());
    ASSERT_TRUE(road.activated(practice));
    road.check("the practice window opens");

    // Enter starts the set; each answer is typed and Enter checks it.
    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.key(Qt::Key_Return); }));
    ASSERT_EQ(program.set.questionNumber, 1);
    road.check("Enter starts the set");
    const ObjectiveRow* row = findObjective(program.settings.objectiveNumber);
    ASSERT_NE(row, nullptr);
    bool finished = false;
    for (int q = 1; q <= program.options.questionsPerSet; ++q) {
        ASSERT_EQ(program.set.questionNumber, q);
        if (q == 2) {
            road.type("99999");
            road.key(Qt::Key_Return);
            road.check("a wrong answer");
            road.key(Qt::Key_Backspace);
        }
        road.type(program.num(correctAnswer(row->checker, questionAt(program.set, q))));
        road.check("typing answer " + std::to_string(q));
        if (q == program.options.questionsPerSet)
            smoke::when([] { return smoke::openMessageBox() && smoke::keyWindow() == smoke::openMessageBox(); }, [&] {
                finished = smoke::openMessageBox()->text() == QStringLiteral("You have finished!");
                road.key(Qt::Key_Return);
            });
        ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.key(Qt::Key_Return); }));
        road.check("Enter checks answer " + std::to_string(q));
        if (q < program.options.questionsPerSet) {
            road.key(Qt::Key_Return);
            road.check("Enter shows question " + std::to_string(q + 1));
        }
    }
    EXPECT_TRUE(finished);
    frmList& sheet = program.instance<frmList>();
    ASSERT_TRUE(sheet.Visible());
    road.check("the results sheet");

    // --- back to the page, another objective, and Enter starts it ---
    road.click(sheet.cmdExit);
    ASSERT_FALSE(sheet.loaded());
    road.check("leaving the results sheet");
    road.click(*objectives[1]);
    ASSERT_TRUE(practice.Visible());
    ASSERT_TRUE(road.activated(practice));
    road.check("another objective opens");
    const float rowFont = practice.lblNum1.font.size;
    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.key(Qt::Key_Return); }));
    EXPECT_EQ(program.set.questionNumber, 1) << "Enter starts the new set";
    EXPECT_EQ(practice.lblNum1.font.size, rowFont) << "Enter leaves the question row's font as it is";
    road.check("Enter on the relaunched window");

    // --- closed from its frame, opened again, Decrease down to its limit, then Enter ---
    user::closeBox(face.widgetFor(practice));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !practice.Visible(); }));
    road.check("closing the practice window");
    road.click(*objectives[0]);
    ASSERT_TRUE(practice.Visible());
    ASSERT_TRUE(road.activated(practice));
    road.check("the objective opens again");
    for (int i = 0; i < 12; ++i) {
        road.click(practice.CmdFontDec);
        road.check("Decrease " + std::to_string(i + 1));
    }
    road.key(Qt::Key_Return);
    road.check("Enter after Decrease at its limit");
    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.click(practice.CmdPlay); }));
    EXPECT_EQ(program.set.questionNumber, 1);
    road.check("the green button after Decrease");
}

// Tab, Shift+Tab, Enter, Escape, the arrows, wrong answers and clicks on every control but the way
// out, in a random order: Enter always presses the button the program names, and the window system
// shows the program's focus and default button after every step.
TEST(PelorinConformance, AnyKeysAndClicksOnThePracticeWindowLeaveEnterOnTheButtonTheProgramNames)
{
    smoke::app();
    Road road;
    Pelorin& program = road.program;
    ASSERT_NO_FATAL_FAILURE(road.openYear2());
    YearMenuPage& page = program.instance<frmY2menu>();
    const std::vector<tk::Label*> objectives = plainObjectives(page);
    ASSERT_FALSE(objectives.empty());
    road.click(*objectives[0]);
    Form1& practice = program.instance<Form1>();
    ASSERT_TRUE(practice.Visible());
    ASSERT_TRUE(road.activated(practice));
    const ObjectiveRow* row = findObjective(program.settings.objectiveNumber);
    ASSERT_NE(row, nullptr);

    // Every button reports its press before it does what it does.
    const tk::Control* pressed = nullptr;
    std::vector<tk::Control*> clickable;
    for (tk::Control* c : practice.controls()) {
        if (c == &practice.cmdQuit)
            continue;
        clickable.push_back(c);
        if (c->kind() == tk::ControlKind::CommandButton)
            c->onClick = [&pressed, c, original = c->onClick] {
                pressed = c;
                if (original)
                    original();
            };
    }

    std::mt19937 random(20261213);
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    int enters = 0;
    for (int step = 0; step < 120; ++step) {
        std::string what;
        const int choice = int(random() % 10);
        if (choice < 3) {
            // Enter: the focused button if a button has the focus, else the default one.
            const tk::Control* focus = practice.focused();
            const tk::Control* named = focus && focus->kind() == tk::ControlKind::CommandButton
                                           ? focus
                                           : static_cast<const tk::Control*>(practice.defaultButton());
            if (named && !named->usable())
                named = nullptr;
            pressed = nullptr;
            what = "Enter (the program names " + (named ? named->name() : std::string("no button")) + ")";
            ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.key(Qt::Key_Return); })) << what;
            EXPECT_EQ(pressed, named) << "step " << step << ": " << what << " pressed "
                                      << (pressed ? pressed->name() : std::string("nothing"));
            ++enters;
        } else if (choice < 6) {
            const Qt::Key which = keys[random() % std::size(keys)];
            what = "key " + QKeySequence(which).toString().toStdString();
            if (which == Qt::Key_Backtab)
                road.key(Qt::Key_Tab, Qt::ShiftModifier);
            else
                road.key(which);
        } else if (choice < 7 && practice.txtAnswer.usable() && program.set.questionNumber > 0) {
            what = "a wrong answer typed";
            const double right = correctAnswer(row->checker, questionAt(program.set, program.set.questionNumber));
            road.type(program.num(right + 1));
        } else {
            tk::Control* target = clickable[random() % clickable.size()];
            what = "a click on " + target->name();
            QWidget* widget = road.face.widgetFor(*target);
            if (!widget || !widget->isVisible())
                continue;
            ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.click(*target); })) << what;
        }
        ASSERT_TRUE(practice.Visible()) << what;
        road.check("step " + std::to_string(step) + ": " + what);
    }
    EXPECT_GT(enters, 20);
}

// The close box of the practice window clicked in the same moment as OK in the colour chooser that
// window opened: the recolouring is done before the window closes, and the pupil is left on a year
// page that takes input, not behind windows that all stay disabled.
TEST(PelorinConformance, ACloseThatComesWithTheColourChoosersOkIsTakenOnceTheChooserHasReturned)
{
    smoke::app();
    Road road;
    Pelorin& program = road.program;
    program.setColourDialog(std::make_unique<tk::qt::QtColourDialog>(road.face));
    ASSERT_NO_FATAL_FAILURE(road.openYear2());
    YearMenuPage& page = program.instance<frmY2menu>();
    road.click(*plainObjectives(page)[0]);
    Form1& practice = program.instance<Form1>();
    ASSERT_TRUE(practice.Visible());
    QWindow* practiceWindow = road.face.widgetFor(practice)->windowHandle();
    ASSERT_NE(practiceWindow, nullptr);

    smoke::when([] { return dynamic_cast<tk::qt::PaletteDialog*>(QApplication::activeModalWidget()) != nullptr; },
                [&] {
                    auto* chooser = dynamic_cast<tk::qt::PaletteDialog*>(QApplication::activeModalWidget());
                    user::click(chooser->swatch(8));
                    // OK and the close box, pending together.
                    user::click(chooser->okButton());
                    user::closeBox(road.face.widgetFor(practice));
                });
    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.click(practice.CmdBackCol); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !road.face.holdsInput() && !practice.loaded(); }, 3000))
        << "the practice window closes and nothing holds the input";
    smoke::pump();

    EXPECT_FALSE(practice.loaded()) << "the close box closes the practice window";
    EXPECT_EQ(practice.BackColor, 0x000000FFu) << "after it had taken the colour chosen";
    QWidget* pageWidget = road.face.widgetFor(page);
    ASSERT_NE(pageWidget, nullptr);
    EXPECT_TRUE(pageWidget->isVisible());
    EXPECT_TRUE(pageWidget->isEnabled()) << "the year page takes input again";
    EXPECT_TRUE(program.takesInput(page));
    road.check("a close that came with the chooser's OK");
}

}  // namespace
