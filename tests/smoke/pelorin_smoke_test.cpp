// pelorin on Qt's offscreen platform: the start-up as the program runs it, the title window during
// the wait, then the main menu's real widgets at their places.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "menus/frmMenu.h"
#include "menus/frmTitle.h"
#include "smoke_util.h"
#include "user_input.h"

namespace {

TEST(PelorinSmoke, TheTitleWindowGivesWayToTheMainMenuWithItsCaptionsInPlace)
{
    smoke::app();
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);

    // Halfway through the title wait: the title is on screen, the menu not yet.
    bool titleSeen = false, menuSeenEarly = true;
    // The menu flag starts true, so if this timer never fires both later checks fail rather than
    // pass by default; the callback records flags because its checks are asserted only after run
    // returns.
    QTimer::singleShot(1000, qApp, [&] {
        QWidget* title = face.widgetFor(program.instance<pelorin::frmTitle>());
        titleSeen = title && title->isVisible();
        QWidget* menu = face.widgetFor(program.instance<pelorin::frmMenu>());
        menuSeenEarly = menu && menu->isVisible();
        if (title)
            smoke::savePng(title->grab().toImage(), "pelorin-title");
    });
    // run is handed the call that brings up the main menu, and pump then handles the events still
    // queued, so the checks below see the settled windows.
    program.run([&] { program.win<pelorin::frmMenu>(); });
    smoke::pump();
    EXPECT_TRUE(titleSeen);
    EXPECT_FALSE(menuSeenEarly);

    pelorin::frmMenu& menu = program.win<pelorin::frmMenu>();
    // win returns the menu that run brought up, and by then the title must no longer be loaded.
    EXPECT_FALSE(program.isLoaded<pelorin::frmTitle>());
    QWidget* window = face.widgetFor(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Pelorin - Main Menu");

    // Each year label's widget must show its caption at its Left and Top converted by smoke::px;
    // the streamed name tells a failing label apart.
    const auto yearLabels = menu.yearLabels();
    for (tk::Label* year : yearLabels) {
        auto* label = qobject_cast<QLabel*>(face.widgetFor(*year));
        ASSERT_NE(label, nullptr) << year->name();
        EXPECT_TRUE(label->isVisible()) << year->name();
        EXPECT_EQ(label->text().toStdString(), year->Caption);
        EXPECT_EQ(label->x(), smoke::px(face, year->Left)) << year->name();
        EXPECT_EQ(label->y(), smoke::px(face, year->Top)) << year->name();
        // Whole inside the window's inner area.
        EXPECT_LE(label->geometry().bottom(), window->height()) << year->name();
    }
    auto* greeting = qobject_cast<QLabel*>(face.widgetFor(menu.lblGreeting));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text().toStdString(), "Please click on the New User button");
    EXPECT_EQ(greeting->y(), smoke::px(face, menu.lblGreeting.Top));

    // Each button's tooltip and horizontal place come from its toolkit fields; smdOptions is named
    // as the menu declares it.
    for (tk::CommandButton* button : {&menu.cmdUser, &menu.smdOptions, &menu.cmdHelp, &menu.cmdQuit}) {
        QWidget* widget = face.widgetFor(*button);
        ASSERT_NE(widget, nullptr) << button->name();
        EXPECT_EQ(widget->toolTip().toStdString(), button->ToolTipText);
        EXPECT_EQ(widget->x(), smoke::px(face, button->Left)) << button->name();
    }

    // The grabbed menu must pass smoke::hasDrawing before it is saved as a picture.
    const QImage picture = face.grab(menu);
    EXPECT_TRUE(smoke::hasDrawing(picture));
    smoke::savePng(picture, "pelorin-main-menu");
}

TEST(PelorinSmoke, HelpOpensInAWindowTheMainMenuOwns)
{
    smoke::app();
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    // With no title check here, run simply brings up the main menu.
    program.run([&] { program.win<pelorin::frmMenu>(); });
    pelorin::frmMenu& menu = program.win<pelorin::frmMenu>();
    QWidget* window = face.widgetFor(menu);
    user::click(face.widgetFor(menu.cmdHelp));
    // qWaitFor keeps the event loop turning until the help window appears or the wait gives up.
    EXPECT_TRUE(QTest::qWaitFor([] { return smoke::openHelpWindow() != nullptr; }));
    QWidget* help = smoke::openHelpWindow();
    ASSERT_NE(help, nullptr);
    // Help must be a child of the menu's widget and its native window transient for the menu's.
    EXPECT_EQ(help->parentWidget(), window);
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), window->windowHandle());
}

}  // namespace
