// The teacher options dialog on Qt's offscreen platform: opened from the main menu's button, its
// three tabs each show only their own controls, and OK closes it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>

#include "menus/frmLocation.h"
#include "menus/frmMenu.h"
#include "menus/frmOptions.h"
#include "smoke_util.h"
#include "user_input.h"
#include "toolkit/qt/qt_widgets.h"

namespace {

TEST(OptionsSmoke, ThreeTabsEachShowTheirOwnControlsAndOkCloses)
{
    smoke::app();
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    // The menu is made within the program's run, and the pump lets Qt handle what that posts,
    // before the menu and the dialog are looked up by type.
    program.run([&] { program.win<pelorin::frmMenu>(); });
    smoke::pump();
    pelorin::frmMenu& menu = program.win<pelorin::frmMenu>();
    pelorin::frmOptions& dlg = program.instance<pelorin::frmOptions>();

    // Each tab, with controls that must be on screen and controls of other tabs that must not.
    struct TabCheck {
        int tab;
        std::vector<tk::Control*> shown;
        std::vector<tk::Control*> hidden;
    };
    const std::vector<TabCheck> checks = {
        {0, {&dlg.ComboQuestions, &dlg.ComboTime, &dlg.lblHowManyQuestions}, {&dlg.chkEnablePR, &dlg.Command1}},
        {1, {&dlg.chkEnablePR, &dlg.Frame1, &dlg.chkEnablePC, &dlg.optBW}, {&dlg.ComboQuestions, &dlg.optManual}},
        {2, {&dlg.Frame2, &dlg.optManual, &dlg.Command1}, {&dlg.ComboTime, &dlg.chkEnablePC}},
    };

    bool checked = false;
    // If the checks below never finish, this guard unloads the dialog after 20 seconds so that its
    // modal loop ends, and the test then fails on `checked`.
    QTimer* rescue = smoke::guard(20000, [&] { program.run([&] { dlg.Unload(); }); });
    // The dialog's window exists only after the click on Options further down, so the checks wait
    // in a poll until it is visible and then run inside the dialog's modal loop.
    smoke::when([&] { return face.widgetFor(dlg) && face.widgetFor(dlg)->isVisible(); }, [&] {
        QWidget* window = face.widgetFor(dlg);
        EXPECT_EQ(window->windowTitle().toStdString(), "Options");
        auto* tabs = dynamic_cast<tk::qt::TabView*>(face.widgetFor(dlg.SSTab1));
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        ASSERT_EQ(bar->count(), 3);
        EXPECT_EQ(bar->tabText(0).toStdString(), "Difficulty");
        EXPECT_EQ(bar->tabText(1).toStdString(), "Printing");
        EXPECT_EQ(bar->tabText(2).toStdString(), "Saving");
        // The dialog opens on its first tab, Difficulty, and its question count combo reads back
        // the options, five questions at the start.
        EXPECT_EQ(bar->currentIndex(), 0);
        auto* questions = qobject_cast<QComboBox*>(face.widgetFor(dlg.ComboQuestions));
        ASSERT_NE(questions, nullptr);
        EXPECT_EQ(questions->currentText().toStdString(), "5 questions");

        for (const TabCheck& check : checks) {
            // The pump lets Qt deliver the tab change, so the program's CurrentTab and the
            // visibility of each control are read only after the program has seen the switch.
            bar->setCurrentIndex(check.tab);  // as the user's click on the tab does
            smoke::pump();
            EXPECT_EQ(dlg.SSTab1.CurrentTab, check.tab);
            for (tk::Control* c : check.shown)
                EXPECT_TRUE(face.widgetFor(*c)->isVisible()) << "tab " << check.tab << ": " << c->name();
            for (tk::Control* c : check.hidden)
                EXPECT_FALSE(face.widgetFor(*c)->isVisible()) << "tab " << check.tab << ": " << c->name();
            // The controls stand below the tabs, inside the panel.
            for (tk::Control* c : check.shown)
                EXPECT_GE(face.widgetFor(*c)->mapTo(tabs, QPoint(0, 0)).y() + 2, bar->height())
                    << c->name();
            smoke::savePng(face.grab(dlg), "pelorin-options-tab-" + std::to_string(check.tab));
        }
        checked = true;
        // The click on OK is what ends the dialog here. `checked` is set first, so the wait below
        // can tell a run that reached OK from one the guard ended.
        user::click(face.widgetFor(dlg.cmdOK));
    });
    user::click(face.widgetFor(menu.smdOptions));
    (void)QTest::qWaitFor([&] { return checked && !dlg.loaded(); }, 20000);
    // The guard is stopped so that it cannot unload anything after the test has moved on.
    rescue->stop();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dlg.loaded());
    QWidget* window = face.widgetFor(dlg);
    EXPECT_TRUE(!window || !window->isVisible());
    // OK was pressed with no option changed, so the options read back as they started: 5 questions
    // and 25 seconds a set.
    EXPECT_EQ(program.options.questionsPerSet, 5);
    EXPECT_EQ(program.options.targetSecondsPerSet, 25);
}

// Left on a button moves Qt's focus back along the window's chain, here onto the tabs, which take it
// through their tab control: the program's focus follows, so that its focus and the screen's agree.
TEST(OptionsSmoke, AnArrowKeyThatTakesTheFocusToTheTabsMovesTheProgramsFocusThere)
{
    smoke::app();
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    pelorin::frmOptions& dlg = program.instance<pelorin::frmOptions>();

    bool checked = false;
    QTimer* rescue = smoke::guard(20000, [&] { program.run([&] { dlg.Unload(); }); });
    smoke::soon([&] {
        auto* tabs = dynamic_cast<tk::qt::TabView*>(face.widgetFor(dlg.SSTab1));
        ASSERT_NE(tabs, nullptr);
        QWidget* ok = face.widgetFor(dlg.cmdOK);
        // Keys go to the key window, so the Left key is sent only once the dialog's window holds
        // the keyboard.
        ASSERT_TRUE(QTest::qWaitFor([&] { return smoke::keyWindow() == face.widgetFor(dlg); }));
        // The focus is set through the program, so that both its own focus and Qt's start on OK
        // before the key moves them.
        program.run([&] { dlg.cmdOK.SetFocus(); });
        smoke::pump();
        ASSERT_EQ(QApplication::focusWidget(), ok);
        user::key(Qt::Key_Left);
        smoke::pump();
        ASSERT_EQ(QApplication::focusWidget(), tabs->tabBar());
        EXPECT_EQ(dlg.focused(), &dlg.SSTab1);
        checked = true;
        program.run([&] { dlg.Unload(); });
    });
    // ShowModal does not return until the dialog is unloaded, either by the step scheduled above
    // or by the guard.
    program.run([&] { dlg.ShowModal(); });
    rescue->stop();
    smoke::pump();
    EXPECT_TRUE(checked);
}

TEST(OptionsSmoke, TheFolderChooserOpensAFolderOnASingleClick)
{
    smoke::app();
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const std::string root = base.path().toStdString();
    // The list is expected to end with these two folders, with "class 5" last and "class 4" just
    // before it.
    std::filesystem::create_directories(root + "/class 4");
    std::filesystem::create_directories(root + "/class 5");
    program.options.resultsFolder = root;
    pelorin::frmLocation& chooser = program.instance<pelorin::frmLocation>();

    bool checked = false;
    QTimer* rescue = smoke::guard(20000, [&] { program.run([&] { chooser.Unload(); }); });
    smoke::soon([&] {
        QWidget* window = face.widgetFor(chooser);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "Choose Folder");
        auto* list = qobject_cast<QListWidget*>(face.widgetFor(chooser.Dir1));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), int(chooser.Dir1.items.size()));
        EXPECT_EQ(list->item(list->count() - 1)->text().trimmed().toStdString(), "class 5");
        smoke::savePng(face.grab(chooser), "pelorin-choose-folder");
        QListWidgetItem* class4 = list->item(list->count() - 2);
        // The click lands on the middle of the item's rectangle in the viewport: one click, with
        // no double click, must change the chooser's path.
        user::click(list->viewport(), list->visualItemRect(class4).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.Dir1.Path() == root + "/class 4"; }))
            << chooser.Dir1.Path();
        EXPECT_EQ(chooser.txtSavepath.Text, root + "/class 4");
        checked = true;
        user::click(face.widgetFor(chooser.cmdOK));
    });
    program.run([&] { chooser.ShowModal(); });
    rescue->stop();
    smoke::pump();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(chooser.loaded());
    // OK writes the chosen folder back into the program's options.
    EXPECT_EQ(program.options.resultsFolder, root + "/class 4");
}

}  // namespace
