// The objective start and the question-row layout.
#include <gtest/gtest.h>

#include "practice/practice_window.h"
#include "tests/practice/pupil_at_practice.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

class ObjectiveStart : public ::testing::Test {
protected:
    // p is declared before h, so it is constructed first and h can take it; startUp then gives the
    // program its defaults, menu pages and a pupil before any test body runs.
    ObjectiveStart() : h(p) { testing::startUp(p); }

    // Reads each control's Left in the order given, so comparing the result with a vector checks
    // the left-to-right order as well as every position.
    std::vector<float> lefts(std::initializer_list<tk::Control*> row)
    {
        std::vector<float> out;
        for (tk::Control* c : row)
            out.push_back(c->Left);
        return out;
    }

    Pelorin p;
    tk::testing::Headless h;
};

TEST_F(ObjectiveStart, QuestionRowWithTheDesignWidths)
{
    Form1& w = p.win<Form1>();
    w.setWindowState(tk::WindowState::Normal);
    w.setClientSize(12000, 8000);
    ASSERT_EQ(w.ScaleWidth(), 12000);

    placequestionrow(w, false);
    // Each step between lefts is the width of the control before it: 795 + 2800 = 3595, then steps
    // of 1005, 2800 and 1125. The 2800 is the lblNum1 design width checked in DesignOfTheWindows.
    EXPECT_EQ(lefts({&w.lblNum1, &w.lblOpp, &w.lblNum2, &w.lblEquals, &w.txtAnswer}),
              (std::vector<float>{795, 3595, 4600, 7400, 7400 + 1125}));
    placequestionrow(w, true);
    // With the missing-number layout, txtAnswer (3000 wide) takes the middle in place of a 2800
    // label. The row grows by 200 and starts 100 further left, at 695, and its steps become 2800,
    // 1005, 3000 and 1125.
    EXPECT_EQ(lefts({&w.lblNum1, &w.lblOpp, &w.txtAnswer, &w.lblEquals, &w.lblNum2}),
              (std::vector<float>{695, 3495, 4500, 7500, 7500 + 1125}));

    placemessages(w);
    const std::vector<float> tops = {w.lblMessage.Top, w.lblMessage2.Top, w.lblMessage3.Top, w.lblMessage4.Top,
                                     w.lblMessage5.Top};
    // lblMessage and lblMessage2 share one top; the lines after them step down by 750, 750 and
    // 375.
    EXPECT_EQ(tops, (std::vector<float>{3210, 3210, 3960, 4710, 5085}));
}

TEST_F(ObjectiveStart, LongerRowsCentreTheirMiddleAndNeverTakeTheMissingNumberOrder)
{
    Form2& f2 = p.win<Form2>();
    f2.setWindowState(tk::WindowState::Normal);
    f2.setClientSize(12000, 8000);
    placequestionrow(f2, true);  // only Form1's questions have a missing number
    // Passing true still leaves lblNum2 before the equals sign. Steps of 2100 and 1005 alternate,
    // 2100 being the lblNum3 design width, so every left keeps the half unit it starts with at
    // 292.5.
    EXPECT_EQ(lefts({&f2.lblNum1, &f2.lblOpp, &f2.lblNum2, &f2.lblOpp2, &f2.lblNum3, &f2.lblEquals, &f2.txtAnswer}),
              (std::vector<float>{292.5f, 2392.5f, 3397.5f, 5497.5f, 6502.5f, 8602.5f, 9727.5f}));

    Form3& f3 = p.win<Form3>();
    f3.setWindowState(tk::WindowState::Normal);
    f3.setClientSize(12000, 8000);
    placequestionrow(f3, false);
    EXPECT_EQ(f3.lblNum3.Left, 5100);
    EXPECT_EQ(f3.lblOpp2.Left, 4095);
    EXPECT_EQ(f3.lblOpp3.Left, 6900);
    // After lblOpp3, txtAnswer's left adds steps of 1005, 1800 (the lblNum4 design width) and
    // 1125.
    EXPECT_EQ(f3.txtAnswer.Left, 6900 + 1005 + 1800 + 1125);
}

TEST_F(ObjectiveStart, WorkedExampleInTheObjectivesWindowAndEveryWindowReady)
{
    // A first number from 1 to 9 and a second fixed at 10 give the question 7 + [3] = 10 asserted
    // below. Launching Form1's objective also leaves Form2 and Form3 loaded.
    PracticeWindow& w = testing::launch(p, 9, {1, 9, 10, 10});
    Form1& f1 = p.instance<Form1>();
    ASSERT_EQ(&w, &f1);
    EXPECT_TRUE(p.isLoaded<Form2>() && p.isLoaded<Form3>());
    EXPECT_EQ(f1.lblNum1.Caption, "7");
    EXPECT_EQ(f1.lblOpp.Caption, "+");
    EXPECT_EQ(f1.txtAnswer.Text, "3");
    EXPECT_EQ(f1.lblEquals.Caption, "=");
    EXPECT_EQ(f1.lblNum2.Caption, "10");
    // Left to right: 7 + [3] = 10.
    EXPECT_LT(f1.lblNum1.Left, f1.lblOpp.Left);
    EXPECT_LT(f1.lblOpp.Left, f1.txtAnswer.Left);
    EXPECT_LT(f1.txtAnswer.Left, f1.lblEquals.Left);
    EXPECT_LT(f1.lblEquals.Left, f1.lblNum2.Left);
    EXPECT_EQ(p.instance<Form2>().txtAnswer.Left, 0) << "the other rows are not moved";

    testing::launch(p, 201, {1, 9, 1, 9});
    Form2& f2 = p.instance<Form2>();
    EXPECT_EQ(f2.lblNum1.Caption + f2.lblOpp.Caption + f2.lblNum2.Caption + f2.lblOpp2.Caption + f2.lblNum3.Caption +
                  f2.lblEquals.Caption + f2.txtAnswer.Text,
              "5+1+3=9");
    EXPECT_EQ(f1.lblNum1.Caption, "7") << "Form1 keeps its captions";
    // Every practice window, launched or not, waits at the start. Its play button is shown,
    // enabled and default, the check button is hidden and disabled, and the answer box is locked.
    // The feedback line is empty and the help lines are visible.
    for (PracticeWindow* win : {static_cast<PracticeWindow*>(&f1), static_cast<PracticeWindow*>(&f2),
                                static_cast<PracticeWindow*>(&p.instance<Form3>())}) {
        EXPECT_TRUE(win->CmdPlay.Visible && win->CmdPlay.Enabled && win->CmdPlay.isDefault()) << win->name();
        EXPECT_FALSE(win->cmdNext.Visible || win->cmdNext.Enabled) << win->name();
        EXPECT_FALSE(win->txtAnswer.Enabled) << win->name();
        EXPECT_EQ(win->lblMessage.Caption, "") << win->name();
        EXPECT_TRUE(win->lblMessage2.Visible && win->lblMessage5.Visible) << win->name();
    }
    // Neither launch moves the set past question 0 or starts its clock.
    EXPECT_EQ(p.set.questionNumber, 0);
    EXPECT_EQ(p.set.setSeconds, 0);
}

TEST_F(ObjectiveStart, HelpLinesStandInFrontOfTheFeedbackLine)
{
    Form1& w = p.win<Form1>();
    // The help lines need a higher zOrder than lblMessage because lblMessage shares its top with
    // lblMessage2, as the layout test shows.
    for (tk::Label* line : {&w.lblMessage2, &w.lblMessage3, &w.lblMessage4, &w.lblMessage5})
        EXPECT_GT(line->zOrder, w.lblMessage.zOrder) << line->name();
}

TEST_F(ObjectiveStart, DesignOfTheWindows)
{
    Form1& f1 = p.win<Form1>();
    EXPECT_EQ(f1.Caption, "Pelorin");
    EXPECT_EQ(f1.windowState(), tk::WindowState::Maximized);
    EXPECT_EQ(f1.lblNum1.Width, 2800);
    EXPECT_EQ(f1.lblNum1.Height, 1000);
    EXPECT_EQ(f1.txtAnswer.Width, 3000);
    EXPECT_EQ(f1.CmdPlay.Picture, f1.cmdNext.Picture);
    EXPECT_EQ(f1.cmdNext.ToolTipText, "Check Answer");
    EXPECT_EQ(f1.lblMessage3.Caption, "Click on the green button when you are ready to start.");
    EXPECT_EQ(f1.lblMessage3.ForeColor, 0x000000FFu);
    EXPECT_EQ(p.win<Form2>().lblNum3.Width, 2100);
    EXPECT_EQ(p.win<Form3>().lblNum4.Width, 1800);
    EXPECT_EQ(p.win<Form3>().txtAnswer.Width, 2100);
    // control looks a control up by name and gives nullptr for one the window lacks.
    EXPECT_EQ(p.win<Form1>().control("lblNum3"), nullptr);
}

}  // namespace
}  // namespace pelorin
