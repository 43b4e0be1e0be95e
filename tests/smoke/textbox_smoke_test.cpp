// Keys and clicks into the real QLineEdit of both programs' text boxes on Qt's offscreen platform:
// each key replaces the selection on screen and the next goes on at the caret, and the program takes
// what the box shows.
#include <gtest/gtest.h>

#include <string>

#include <QLineEdit>
#include <QTest>

#include "counter/frmMain.h"
#include "counter/frmSettings.h"
#include "menus/pupildialogs.h"
#include "smoke_util.h"
#include "user_input.h"
#include "tests/practice/pupil_at_practice.h"
#include "tests/typing/typing_cases.h"

namespace {

using typing::Box;
using typing::Case;

QLineEdit* lineEdit(tk::qt::QtFace& face, const tk::Control& box) { return qobject_cast<QLineEdit*>(face.widgetFor(box)); }

// Tab and the keys go to the window with the keyboard, and there to the widget with the focus; '|' is a
// click at the box's left edge.
void runSteps(QLineEdit* box, const std::string& steps)
{
    ASSERT_NE(box, nullptr);
    for (char step : steps) {
        SCOPED_TRACE(std::string("step ") + step);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(smoke::keyWindow(), box->window());
        if (step == '\t')
            user::key(Qt::Key_Tab);
        else if (step == '|')
            user::click(box, QPoint(2, box->height() / 2));
        else
            user::type(QString(QChar(step)));
        smoke::pump();
    }
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// rondelo's settings dialog opened with its button for each of its cases, the steps, then OK.
void typeInRondelo()
{
    rondelo::Rondelo p;
    tk::qt::QtFace face(p, CLASSROOM_ASSETS_DIR);
    p.run([&] { p.win<rondelo::frmMain>(); });  // the title window's four seconds, then the main window
    smoke::pump();
    rondelo::frmMain& main = p.win<rondelo::frmMain>();
    rondelo::frmSettings& d = p.instance<rondelo::frmSettings>();
    for (const Case& c : typing::cases) {
        if (c.box != Box::Speed && c.box != Box::FirstNumber)
            continue;
        SCOPED_TRACE(c.what);
        p.settings = rondelo::CounterSettings{};  // every opening shows the start values
        std::string shown;
        smoke::when([&] { return p.topModal() == &d && QApplication::activeWindow() == face.widgetFor(d); }, [&] {
            QLineEdit* box = lineEdit(face, c.box == Box::Speed ? d.txtSpeed : d.txtF);
            runSteps(box, c.steps);
            shown = box->text().toStdString();
            user::click(face.widgetFor(d.cmdOK));
        });
        ASSERT_TRUE(smoke::guarded(p, 30000, [&] {
            user::click(face.widgetFor(main.cmdSettings));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty() && !p.topModal(); }, 29000));
        }));
        EXPECT_EQ(shown, c.shown);
        // The speed the next count waits, or the number it starts from.
        EXPECT_EQ(p.num(c.box == Box::Speed ? double(p.settings.speed) : p.settings.firstNumber1), c.kept);
        // The offscreen platform has no window manager to give the main window back its activation: the
        // test gives it as one would.
        user::activate(face.widgetFor(main));
        ASSERT_TRUE(QTest::qWaitFor([&] { return smoke::keyWindow() == face.widgetFor(main); }));
    }
}

// pelorin's cases: a practice window's first question, then Enter; the first-name dialog, then Enter.
void typeInPelorin()
{
    pelorin::Pelorin p;
    tk::qt::QtFace face(p, CLASSROOM_ASSETS_DIR);
    pelorin::testing::startUp(p);
    for (const Case& c : typing::cases) {
        SCOPED_TRACE(c.what);
        if (c.box == Box::Answer) {
            pelorin::PracticeWindow& w = pelorin::testing::launch(p, 2, {0, 9, 0, 9});
            smoke::pump();
            user::activate(face.widgetFor(w));
            ASSERT_TRUE(QTest::qWaitFor([&] { return smoke::keyWindow() == face.widgetFor(w); }));
            // The green button: the countdown, then the first question with the focus in the answer box.
            QLineEdit* box = lineEdit(face, w.txtAnswer);
            ASSERT_TRUE(smoke::guarded(p, 10000, [&] {
                user::click(face.widgetFor(w.CmdPlay));
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 9000));
            }));
            runSteps(box, c.steps);
            EXPECT_EQ(box->text().toStdString(), c.shown);
            user::key(Qt::Key_Return);
            smoke::pump();
            EXPECT_EQ(p.num(p.set.typedAnswer[1]), c.kept);
            p.run([&] { w.Unload(); });
        } else if (c.box == Box::FirstName) {
            pelorin::frmChristian& d = p.instance<pelorin::frmChristian>();
            std::string shown;
            smoke::when([&] { return p.topModal() == &d && smoke::keyWindow() == face.widgetFor(d); }, [&] {
                QLineEdit* box = lineEdit(face, d.txtChristian);
                runSteps(box, c.steps);
                shown = box->text().toStdString();
                user::key(Qt::Key_Return);
            });
            ASSERT_TRUE(smoke::guarded(p, 10000, [&] { p.run([&] { p.win<pelorin::frmChristian>().ShowModal(); }); }));
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(p.pupil.firstName, c.kept);
        }
    }
}

TEST(TextBoxOnScreen, EachKeyReplacesTheSelectionAndTheNextGoesOnAtTheCaret)
{
    smoke::app();
    typeInRondelo();
    typeInPelorin();
}

}  // namespace
