// pelorin's main road driven by real key presses and mouse clicks on the widgets, with the window
// system's state compared with the program's after every step: what the pupil sees is what the
// program says.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include "conformance.h"
#include "menus/frmMenu.h"
#include "menus/newuser.h"
#include "menus/pupildialogs.h"
#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "practice/checkers.h"
#include "practice/generators.h"
#include "practice/practicewindow.h"
#include "practice/resultssheet.h"
#include "smoke_util.h"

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
    // it to its focus widget.
    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow* front = QGuiApplication::focusWindow();
        ASSERT_NE(front, nullptr) << "no window takes the keyboard";
        QTest::keyClick(front, which, modifiers);
    }
    void type(const std::string& text)
    {
        for (char c : text) {
            QWindow* front = QGuiApplication::focusWindow();
            ASSERT_NE(front, nullptr) << "no window takes the keyboard";
            QTest::keyClick(front, c);
        }
    }
    void click(const tk::Control& control, QPoint at = {})
    {
        QWidget* widget = face.widgetFor(control);
        ASSERT_NE(widget, nullptr) << control.name();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    // Whether the modal window on top is `name`, shown.
    std::function<bool()> topIs(const char* name)
    {
        return [this, name] {
            tk::Window* modal = program.topModal();
            return modal && modal->name() == name && face.widgetFor(*modal) && face.widgetFor(*modal)->isVisible();
        };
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

    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { program.run([&] { program.win<frmMenu>(); }); }));
    frmMenu& menu = program.win<frmMenu>();
    road.check("start-up");

    // --- New User, answered with the keyboard and the mouse ---
    smoke::when(road.topIs("frmChristian"), [&] {
        road.check("the first-name dialog opens");
        road.type("Ann");
        road.check("typing the first name");
        road.key(Qt::Key_Return);
    });
    smoke::when(road.topIs("frmSurname"), [&] {
        road.check("the surname dialog opens");
        road.key(Qt::Key_Return);
        road.check("Enter on an empty surname");
        road.type("Lee");
        road.key(Qt::Key_Tab);
        road.check("Tab from the surname box");
        road.key(Qt::Key_Return);
    });
    smoke::when(road.topIs("frmMonth"), [&] {
        frmMonth& dialog = program.instance<frmMonth>();
        road.check("the month dialog opens");
        // Nothing is picked until the pupil picks it; Enter on no pick keeps the dialog open.
        road.key(Qt::Key_Return);
        road.check("Enter in the month list");
        ASSERT_TRUE(dialog.Visible());
        road.key(Qt::Key_Down);
        road.check("Down in the month list");
        EXPECT_EQ(dialog.List1.ListIndex, 0) << "Down picks the first month";
        auto* list = qobject_cast<QListWidget*>(face.widgetFor(dialog.List1));
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        road.check("a click on March");
        EXPECT_EQ(dialog.List1.ListIndex, 2);
        road.key(Qt::Key_Return);
    });
    smoke::when(road.topIs("frmYear"), [&] {
        frmYear& dialog = program.instance<frmYear>();
        road.check("the year dialog opens");
        auto* list = qobject_cast<QListWidget*>(face.widgetFor(dialog.List1));
        ASSERT_NE(list, nullptr);
        const int row = list->count() - 8;
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        road.check("a click on a year");
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(smoke::guarded(program, 10000, [&] { road.click(menu.cmdUser); }));
    EXPECT_EQ(program.pupil.firstName, "Ann");
    EXPECT_EQ(program.pupil.surname, "Lee");
    EXPECT_EQ(program.pupil.birthMonthName, "March");
    road.check("New User");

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
            smoke::when([] { return smoke::openMessageBox() != nullptr; }, [&] {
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
    road.check("another objective opens");
    const float rowFont = practice.lblNum1.font.size;
    ASSERT_TRUE(smoke::guarded(program, 8000, [&] { road.key(Qt::Key_Return); }));
    EXPECT_EQ(program.set.questionNumber, 1) << "Enter starts the new set";
    EXPECT_EQ(practice.lblNum1.font.size, rowFont) << "Enter leaves the question row's font as it is";
    road.check("Enter on the relaunched window");

    // --- closed from its frame, opened again, Decrease down to its limit, then Enter ---
    face.widgetFor(practice)->close();
    ASSERT_FALSE(practice.Visible());
    road.check("closing the practice window");
    road.click(*objectives[0]);
    ASSERT_TRUE(practice.Visible());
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

}  // namespace
