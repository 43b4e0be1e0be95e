/*
 * Checks the main menu window on a headless toolkit. Each test builds a Pelorin program with a
 * Headless driver bound to it and opens frmMenu through p.win<frmMenu>(). It then clicks, closes
 * and answers message boxes through the driver, and checks the program's fields, the painted
 * windows and the logged boxes. The fixture's start() opens the menu. Tests that need their own
 * clock, or may end the program, build a new Pelorin and Headless for each case instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "menus/frmMenu.h"
#include "menus/frmTitle.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

// p is declared before h, so it is built first and is already alive when h is bound to it;
// swapping the two members would hand h an unbuilt program.
class MainMenu : public ::testing::Test {
protected:
    Pelorin p;
    tk::testing::Headless h{p};

    // Opening the menu runs the title wait first, so each call advances the driver's clock by just
    // over two seconds before it returns.
    frmMenu& start()
    {
        frmMenu& menu = p.win<frmMenu>();
        EXPECT_TRUE(menu.Visible());
        return menu;
    }
};

TEST_F(MainMenu, StartUpShowsTheTitleForJustOverTwoSecondsThenTheMenu)
{
    const double before = h.clock().monotonic();
    frmMenu& menu = start();
    const double waited = h.clock().monotonic() - before;
    EXPECT_GT(waited, 2.0);
    // The wait may overshoot by up to two poll steps; with a pollStep of 0.05 the check would
    // accept up to 2.1 seconds.
    EXPECT_LE(waited, 2.0 + 2 * h.clock().pollStep);

    // The title was painted before the wait, the menu after it, and the title is gone.
    const auto& paints = h.paints();
    // Asserted rather than expected, so front() and back() are never reached on a log that is too
    // short.
    ASSERT_GE(paints.size(), 2u);
    EXPECT_EQ(paints.front().window, "frmTitle");
    EXPECT_EQ(paints.front().shown.at("lblTitle"), "Pelorin");
    EXPECT_EQ(paints.front().shown.at("lblVersion"), "version 1.0d");
    EXPECT_EQ(paints.back().window, "frmMenu");
    EXPECT_FALSE(p.isLoaded<frmTitle>());
    EXPECT_EQ(menu.Caption, "Pelorin - Main Menu");
    EXPECT_TRUE(menu.lblGreeting.Visible);
    EXPECT_FALSE(menu.lblName.Visible);
    EXPECT_FALSE(menu.Image1.Visible);
}

TEST_F(MainMenu, TheTitleWaitEndsWhenItStartsJustBeforeMidnight)
{
    // Each start lies in the last second and a half of the 86400-second day, so the two-second
    // wait crosses midnight; starting from 86399.0, it ends about 1.0 second into the new day,
    // which the last check relies on.
    for (double startAt : {86399.0, 86398.5, 86399.99}) {
        Pelorin program;
        tk::testing::Headless headless{program};
        headless.clock().setSecondsOfDay(startAt);
        const double before = headless.clock().monotonic();
        program.win<frmMenu>();
        const double waited = headless.clock().monotonic() - before;
        EXPECT_GT(waited, 2.0) << startAt;
        EXPECT_LE(waited, 2.1) << startAt;
        EXPECT_LT(headless.clock().secondsOfDay(), 2.1f) << startAt;  // the day began again
    }
}

TEST_F(MainMenu, StartUpGivesTheTeacherOptionsTheirStartValues)
{
    // These values differ from every start value, so each check below shows that start() overwrote
    // that field; placement.set is set here so its clearing can be seen too.
    p.options = {9, 9, 99, False, False, False, False, True, True, "/elsewhere"};
    p.placement.set = true;
    start();
    const TeacherOptions& o = p.options;
    EXPECT_EQ(o.questionsPerSet, 5);
    EXPECT_EQ(o.targetSecondsPerQuestion, 5);
    // The set target is questions times seconds each: 5 × 5 = 25.
    EXPECT_EQ(o.targetSecondsPerSet, 25);
    EXPECT_EQ(o.printResultsEnabled, True);
    EXPECT_EQ(o.printCertificateEnabled, True);
    EXPECT_EQ(o.blackAndWhiteCertificate, True);
    EXPECT_EQ(o.manualSave, True);
    EXPECT_EQ(o.autoSave, False);
    EXPECT_EQ(o.saveDisabled, False);
    EXPECT_EQ(o.resultsFolder, p.programFolder().string());
    EXPECT_FALSE(o.resultsFolder.empty());
    EXPECT_FALSE(p.placement.set);
}

TEST_F(MainMenu, LaysTheMenuOutFromItsInnerWidth)
{
    frmMenu& menu = start();
    const float w = menu.ScaleWidth();
    // The designed size is the inner area.
    EXPECT_EQ(w, 10980);

    struct Place {
        tk::Control& control;
        float left;
        float top;
    };
    // The year labels are centred on a 7005-wide span: (10980 − 7005) / 2 = 1987.5. Their tops
    // step down by 935, from 2810 to 7485.
    const float yearLeft = (w - 7005) / 2;
    const Place places[] = {
        {menu.Frame1, 0, 0},
        {menu.lblName, 0, 745},
        {menu.lblGreeting, 0, 1370},
        {menu.lblYearGrp, 0, 1370},
        {menu.lblAge, 0, 1995},
        {menu.lblY1, yearLeft, 2810},
        {menu.lblY2, yearLeft, 3745},
        {menu.lblY3, yearLeft, 4680},
        {menu.lblY4, yearLeft, 5615},
        {menu.lblY5, yearLeft, 6550},
        {menu.lblY6, yearLeft, 7485},
    };
    for (const Place& place : places) {
        EXPECT_EQ(place.control.Left, place.left) << place.control.name();
        EXPECT_EQ(place.control.Top, place.top) << place.control.name();
    }
    // These five controls stretch over the whole inner width of 10980.
    for (tk::Control* full : {static_cast<tk::Control*>(&menu.Frame1), static_cast<tk::Control*>(&menu.lblGreeting),
                              static_cast<tk::Control*>(&menu.lblName), static_cast<tk::Control*>(&menu.lblYearGrp),
                              static_cast<tk::Control*>(&menu.lblAge)})
        EXPECT_EQ(full->Width, w) << full->name();
    EXPECT_EQ(menu.lblY3.Caption, "Year 3 Learning Objectives");
    // Centred on the screen.
    EXPECT_EQ(menu.Left(), (p.screenWidth() - menu.Width()) / 2);
    EXPECT_EQ(menu.Top(), (p.screenHeight() - menu.Height()) / 2);
    // Every year label is whole inside the window.
    EXPECT_GE(menu.ScaleHeight(), 8340);
    EXPECT_LE(menu.lblY6.Top + menu.lblY6.Height, menu.ScaleHeight());
    // The outer width is the inner 10980 plus the window frame, so the border does not eat into
    // the designed area.
    EXPECT_EQ(menu.Width(), 10980 + menu.frameWidth());
}

TEST_F(MainMenu, YearLabelsDoNothingBeforeAPupilIsEntered)
{
    frmMenu& menu = start();
    const auto windowsBefore = p.windows().size();
    // Each click is taken and returns true, but with no pupil entered it changes no menu field and
    // opens no window.
    for (tk::Label* label : menu.yearLabels())
        EXPECT_TRUE(h.click(*label));
    EXPECT_EQ(p.menu.menuYear, 0);
    EXPECT_EQ(p.menu.menuPage, 0);
    EXPECT_TRUE(menu.Enabled());
    EXPECT_EQ(p.windows().size(), windowsBefore);
}

// closeBox picks the close box instead of cmdQuit; ends says whether the given answer should end
// the program.
struct QuitCase {
    const char* name;
    bool closeBox;
    tk::MsgAnswer answer;
    bool ends;
};

TEST_F(MainMenu, ExitAndTheCloseBoxAskBeforeEnding)
{
    const QuitCase cases[] = {
        {"Exit answered No", false, tk::MsgAnswer::No, false},
        {"Exit answered Yes", false, tk::MsgAnswer::Yes, true},
        {"close box answered No", true, tk::MsgAnswer::No, false},
        {"close box answered Yes", true, tk::MsgAnswer::Yes, true},
    };
    for (const QuitCase& c : cases) {
        // A new program for each case, because a case that ends the program leaves one that takes
        // no more input.
        Pelorin program;
        tk::testing::Headless headless{program};
        frmMenu& menu = program.win<frmMenu>();
        // The answer is queued before the click, so the quit box finds it waiting.
        headless.answer(c.answer);
        EXPECT_TRUE(c.closeBox ? headless.close(menu) : headless.click(menu.cmdQuit)) << c.name;

        ASSERT_EQ(headless.msgBoxLog().size(), 1u) << c.name;
        const tk::MsgBoxRequest& box = headless.msgBoxLog().front();
        EXPECT_EQ(box.prompt, "Are you sure you want to Quit?");
        EXPECT_EQ(box.buttons, tk::MsgButtons::YesNo);
        EXPECT_EQ(box.icon, tk::MsgIcon::Question);
        EXPECT_EQ(box.title, "Pelorin");

        EXPECT_EQ(program.ended(), c.ends) << c.name;
        EXPECT_EQ(headless.programEndedCount(), c.ends ? 1 : 0) << c.name;
        if (!c.ends) {
            EXPECT_TRUE(menu.loaded()) << c.name;
            EXPECT_TRUE(menu.Visible()) << c.name;
            // Answering No leaves the greeting in its start-up state.
            EXPECT_EQ(menu.lblGreeting.Caption, "Please click on the New User button");
        } else {
            // Once ended, the program takes nothing more.
            EXPECT_FALSE(headless.click(menu.cmdQuit)) << c.name;
        }
    }
}

TEST_F(MainMenu, HelpOpensTheProgramsOwnHelpPage)
{
    frmMenu& menu = start();
    EXPECT_TRUE(h.click(menu.cmdHelp));
    ASSERT_EQ(h.helpOpened().size(), 1u);
    EXPECT_EQ(h.helpOpened().front().filename(), "Pelorin Help.html");
    EXPECT_TRUE(std::filesystem::exists(h.helpOpened().front()));
}

// While the menu is disabled, every click and close is refused before any box or help page
// appears. After re-enabling, No is queued so that the accepted Quit click does not end the
// program.
TEST_F(MainMenu, ADisabledMenuTakesNoClicksAndCannotBeClosed)
{
    frmMenu& menu = start();
    menu.setEnabled(false);
    EXPECT_FALSE(h.click(menu.cmdQuit));
    EXPECT_FALSE(h.click(menu.cmdHelp));
    EXPECT_FALSE(h.close(menu));
    EXPECT_TRUE(h.msgBoxLog().empty());
    EXPECT_TRUE(h.helpOpened().empty());
    menu.setEnabled(true);
    h.answer(tk::MsgAnswer::No);
    EXPECT_TRUE(h.click(menu.cmdQuit));
}

}  // namespace
}  // namespace pelorin
