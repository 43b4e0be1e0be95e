// pelorin's main road on Qt's offscreen platform, driven through the real widgets: the start-up, New
// User through its four modal dialogs, a year page scrolled by its own scroll bar, an objective's
// practice window played to the end of a set, the results sheet, and back to the main menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "menus/frmMenu.h"
#include "menus/newuser.h"
#include "menus/pupildialogs.h"
#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "practice/checkers.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "smoke_util.h"
#include "user_input.h"
#include "toolkit/qt/qt_window.h"

namespace {

using namespace pelorin;
using smoke::guarded;
using smoke::openMessageBox;
using smoke::when;

template <class T>
T* widget(tk::qt::QtFace& face, const tk::Control& control)
{
    return qobject_cast<T*>(face.widgetFor(control));
}

// The whole text of a label fits its width and one line of it fits its height.
void expectReadable(QLabel* label, const std::string& what)
{
    ASSERT_NE(label, nullptr) << what;
    EXPECT_TRUE(label->isVisible()) << what;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width()) << what << ": " << label->text().toStdString();
    // Top-aligned: the glyphs hang from the first line's baseline.
    EXPECT_LE(metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom(), room.height()) << what;
}

// Picks the row of a list dialog on screen by clicking it, then presses Enter in the dialog, or by a
// double click.
void pickRow(QListWidget* list, int row, bool doubleClick)
{
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    if (doubleClick) {
        user::doubleClick(list->viewport(), at);
    } else {
        user::click(list->viewport(), at);
        user::key(Qt::Key_Return);
    }
}

TEST(PelorinRoad, NewUserAYearPageAndOnePracticeSetToTheResultsSheetAndBack)
{
    smoke::app();
    Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    QElapsedTimer clock;
    clock.start();

    // --- start-up ---
    ASSERT_TRUE(guarded(program, 8000, [&] { program.run([&] { program.win<frmMenu>(); }); }));
    frmMenu& menu = program.win<frmMenu>();
    ASSERT_TRUE(face.widgetFor(menu) && face.widgetFor(menu)->isVisible());

    // --- New User: the four modal dialogs, answered through their widgets ---
    const int thisYear = program.clock().now().year;
    const int birthYear = thisYear - 7;
    std::vector<std::string> seen;
    auto topIs = [&](const char* name) {
        return [&program, &face, name] {
            tk::Window* modal = program.topModal();
            return modal && modal->name() == name && face.widgetFor(*modal) && face.widgetFor(*modal)->isVisible() &&
                   smoke::keyWindow() == face.widgetFor(*modal);
        };
    };
    when(topIs("frmChristian"), [&] {
        seen.push_back("frmChristian");
        auto* box = widget<QLineEdit>(face, program.instance<frmChristian>().txtChristian);
        ASSERT_TRUE(box->hasFocus());
        user::type("Ann");
        user::key(Qt::Key_Return);
    });
    when(topIs("frmSurname"), [&] {
        seen.push_back("frmSurname");
        auto* box = widget<QLineEdit>(face, program.instance<frmSurname>().txtSurname);
        ASSERT_TRUE(box->hasFocus());
        // An empty OK keeps the dialog open.
        user::key(Qt::Key_Return);
        smoke::pump();
        EXPECT_TRUE(program.isLoaded<frmSurname>());
        user::type("Lee");
        user::key(Qt::Key_Return);
    });
    when(topIs("frmMonth"), [&] {
        seen.push_back("frmMonth");
        frmMonth& dialog = program.instance<frmMonth>();
        auto* list = widget<QListWidget>(face, dialog.List1);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 12);
        // The list has the focus, and nothing is picked until the pupil picks it.
        EXPECT_TRUE(list->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(dialog.List1.ListIndex, -1);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        smoke::savePng(face.grab(dialog), "road-month-dialog");
        // Enter before a pick: OK takes no empty entry.
        user::key(Qt::Key_Return);
        smoke::pump();
        EXPECT_TRUE(program.isLoaded<frmMonth>());
        EXPECT_EQ(dialog.List1.ListIndex, -1);
        pickRow(list, 2, false);  // March, then Enter presses OK
    });
    when(topIs("frmYear"), [&] {
        seen.push_back("frmYear");
        frmYear& dialog = program.instance<frmYear>();
        auto* list = widget<QListWidget>(face, dialog.List1);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), birthYearsOffered);
        EXPECT_EQ(list->item(birthYearsOffered - 1)->text().toStdString(), std::to_string(thisYear));
        pickRow(list, birthYear - (thisYear - birthYearsOffered + 1), true);  // a double-click is OK too
    });
    ASSERT_TRUE(guarded(program, 10000, [&] {
        user::click(face.widgetFor(menu.cmdUser));
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 4 && !program.topModal(); }, 9000));
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"frmChristian", "frmSurname", "frmMonth", "frmYear"}));
    EXPECT_EQ(program.pupil.firstName, "Ann");
    EXPECT_EQ(program.pupil.surname, "Lee");
    EXPECT_EQ(program.pupil.birthMonthName, "March");
    EXPECT_EQ(program.pupil.birthYear, std::to_string(birthYear));
    EXPECT_EQ(widget<QLabel>(face, menu.lblName)->text().toStdString(), "Hello Ann Lee.");
    smoke::savePng(face.grab(menu), "road-menu-with-pupil");

    // --- a year label opens the year's first page ---
    user::click(face.widgetFor(menu.lblY2));
    YearMenuPage& page = program.instance<frmY2menu>();
    // The window system maximises the page.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return page.loaded() && page.Visible() && face.widgetFor(page) && face.widgetFor(page)->isMaximized();
    }));
    ASSERT_TRUE(page.loaded() && page.Visible());
    auto* pageWidget = static_cast<tk::qt::WindowWidget*>(face.widgetFor(page));
    ASSERT_TRUE(pageWidget && pageWidget->isVisible());
    EXPECT_TRUE(pageWidget->isMaximized());
    EXPECT_FALSE(face.widgetFor(menu)->isEnabled());

    QWidget* client = face.widgetFor(page.picClient);
    ASSERT_NE(client, nullptr);
    for (const auto& label : page.objectiveLabels()) {
        auto* shown = widget<QLabel>(face, *label);
        expectReadable(shown, label->name());
        EXPECT_TRUE(client->rect().contains(shown->geometry())) << label->name();
    }
    for (tk::Label* link : {&page.lblBack, &page.lblBack2, page.middleBack.get(), page.lblMore.get()})
        if (link) {
            expectReadable(widget<QLabel>(face, *link), link->name());
            EXPECT_TRUE(client->rect().contains(face.widgetFor(*link)->geometry())) << link->name();
        }

    // The page is taller than the screen: its vertical bar is shown, at the right edge, and the
    // container is cut off at the bar.
    QScrollBar* vertical = pageWidget->scrollBar(tk::ScrollBar::Vertical);
    ASSERT_TRUE(page.scrollBars().shown(tk::ScrollBar::Vertical));
    ASSERT_TRUE(vertical->isVisible());
    const int thickness = smoke::px(face, page.scrollBars().thickness());
    EXPECT_EQ(vertical->width(), thickness);
    EXPECT_EQ(vertical->geometry().right(), pageWidget->width() - 1);
    EXPECT_EQ(pageWidget->inner()->width(), pageWidget->width() - thickness);
    const tk::ScrollInfo info = page.scrollBars().get(tk::ScrollBar::Vertical, tk::scrollmask::All);
    EXPECT_EQ(vertical->pageStep(), int(info.nPage));
    EXPECT_EQ(vertical->maximum(), info.nMax - std::max(int(info.nPage) - 1, 0));
    EXPECT_EQ(vertical->value(), 0);
    smoke::savePng(face.grab(page), "road-year-page-top");

    // A line down moves the page by one step; the end of the bar shows the bottom row.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page.scrollBars().get(tk::ScrollBar::Vertical, tk::scrollmask::Pos).nPos, 1);
    EXPECT_EQ(vertical->value(), 1);
    EXPECT_EQ(client->y(), -1);
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    const int end = page.scrollBars().get(tk::ScrollBar::Vertical, tk::scrollmask::Pos).nPos;
    EXPECT_GT(end, 1);
    EXPECT_EQ(vertical->value(), end);
    EXPECT_EQ(client->y(), -end);
    QWidget* bottomLink = face.widgetFor(page.lblBack2);
    const QRect bottomInInner(bottomLink->mapTo(pageWidget->inner(), QPoint(0, 0)), bottomLink->size());
    EXPECT_TRUE(pageWidget->inner()->rect().contains(bottomInInner));
    smoke::savePng(face.grab(page), "road-year-page-end");
    vertical->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(client->y(), 0);
    // A click on the lower arrow, and a drag of the thumb to the middle and its release.
    user::click(vertical, QPoint(vertical->width() / 2, vertical->height() - 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return vertical->value() != 0; }));
    EXPECT_EQ(vertical->value(), 1);
    EXPECT_EQ(client->y(), -1);
    vertical->setSliderDown(true);
    vertical->setSliderPosition(end / 2);
    EXPECT_EQ(client->y(), -(end / 2));
    vertical->setSliderDown(false);
    EXPECT_EQ(vertical->value(), end / 2);
    EXPECT_EQ(client->y(), -(end / 2));
    vertical->triggerAction(QAbstractSlider::SliderToMinimum);

    // --- an objective label opens its practice window with the worked example ---
    tk::Label* objective = nullptr;
    const ObjectiveRow* objectiveRow = nullptr;
    for (std::size_t i = 0; i < page.rows().size() && !objective; ++i) {
        const ObjectiveRow* row = findObjective(page.rows()[i].kind);
        if (row && row->window == PracticeWindowId::Form1 && !row->missingNumberLayout) {
            objective = page.objectiveLabels()[i].get();
            objectiveRow = row;
        }
    }
    ASSERT_NE(objective, nullptr);
    user::click(face.widgetFor(*objective));
    Form1& practice = program.instance<Form1>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return practice.loaded() && practice.Visible(); }));
    smoke::pump();
    ASSERT_TRUE(practice.loaded() && practice.Visible());
    QWidget* practiceWidget = face.widgetFor(practice);
    ASSERT_TRUE(practiceWidget && practiceWidget->isVisible());
    EXPECT_FALSE(pageWidget->isEnabled());
    const int innerWidth = static_cast<tk::qt::WindowWidget*>(practiceWidget)->inner()->width();
    for (tk::Label* cell : {&practice.lblNum1, &practice.lblOpp, &practice.lblNum2, &practice.lblEquals}) {
        auto* shown = widget<QLabel>(face, *cell);
        expectReadable(shown, cell->name());
        EXPECT_FALSE(shown->text().isEmpty()) << cell->name();
        EXPECT_TRUE(shown->alignment() & Qt::AlignHCenter) << cell->name();
        EXPECT_LE(shown->geometry().right(), innerWidth) << cell->name();
    }
    // The row's middle cell stands in the middle of the window.
    const QRect middle = face.widgetFor(practice.lblNum2)->geometry();
    EXPECT_NEAR(middle.center().x(), innerWidth / 2, 2);
    smoke::savePng(face.grab(practice), "road-practice-start");

    // --- one set played to the results sheet ---
    auto* answerBox = widget<QLineEdit>(face, practice.txtAnswer);
    ASSERT_NE(answerBox, nullptr);
    bool finishedBox = false;
    for (int q = 1; q <= program.options.questionsPerSet; ++q) {
        ASSERT_TRUE(guarded(program, 8000, [&] {
            user::click(face.widgetFor(practice.CmdPlay));
            EXPECT_TRUE(QTest::qWaitFor([&] { return program.set.questionNumber == q; }, 7000));
        }));
        ASSERT_EQ(program.set.questionNumber, q);
        ASSERT_TRUE(answerBox->isVisible());
        const QuestionNumbers numbers = questionAt(program.set, q);
        EXPECT_EQ(widget<QLabel>(face, practice.lblNum1)->text().toStdString(), program.num(program.set.firstNumber[q]));
        EXPECT_EQ(widget<QLabel>(face, practice.lblNum2)->text().toStdString(), program.num(program.set.secondNumber[q]));
        if (q == 1)
            smoke::savePng(face.grab(practice), "road-practice-question");
        ASSERT_TRUE(QTest::qWaitFor([&] { return smoke::keyWindow() == practiceWidget && answerBox->hasFocus(); }));
        user::type(QString::fromStdString(program.num(correctAnswer(objectiveRow->checker, numbers))));
        if (q == program.options.questionsPerSet)
            when([] { return openMessageBox() != nullptr; }, [&] {
                QMessageBox* box = openMessageBox();
                finishedBox = box->text() == QStringLiteral("You have finished!");
                user::click(box->button(QMessageBox::Ok));
            });
        ASSERT_TRUE(guarded(program, 8000, [&] {
            user::key(Qt::Key_Return);
            const bool last = q == program.options.questionsPerSet;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return program.set.tries[q] >= 1 && (!last || (program.isLoaded<frmList>() && program.instance<frmList>().Visible()));
            }, 7000));
        }));
        EXPECT_EQ(program.set.tries[q], 1) << "question " << q;
    }
    EXPECT_TRUE(finishedBox);
    frmList& sheet = program.instance<frmList>();
    ASSERT_TRUE(sheet.loaded() && sheet.Visible());
    ASSERT_TRUE(face.widgetFor(sheet) && face.widgetFor(sheet)->isVisible());
    EXPECT_FALSE(practiceWidget->isVisible());
    smoke::savePng(face.grab(sheet), "road-results-sheet");

    // --- the sheet closes, the page takes input again, and its back link leads to the menu ---
    user::closeBox(face.widgetFor(sheet));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet.loaded(); }));
    EXPECT_FALSE(sheet.loaded());
    EXPECT_TRUE(pageWidget->isEnabled());
    user::click(face.widgetFor(page.lblBack));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.loaded(); }));
    EXPECT_FALSE(page.loaded());
    EXPECT_FALSE(pageWidget->isVisible());
    EXPECT_TRUE(face.widgetFor(menu)->isVisible());
    EXPECT_TRUE(face.widgetFor(menu)->isEnabled());

    EXPECT_LT(clock.elapsed(), 40000);
}

}  // namespace
