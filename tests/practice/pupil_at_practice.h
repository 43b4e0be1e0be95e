// A started program with a pupil, and objectives launched the way the year-menu pages launch them:
// through the menus' own launcher, with limits of the test's own in place of a curriculum row's.
#pragma once

#include <string>

#include "menus/curriculum.h"
#include "menus/yearmenu.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "practice/set_flow.h"

namespace pelorin::testing {

// What the start-up and a New User leave: the start-up's own defaults and menu pages, a pupil, the
// menu on year 2, page 1.
inline void startUp(Pelorin& p)
{
    setdefaults(p);
    installmenupages(p);
    p.pupil.firstName = "Anna";
    p.pupil.surname = "Smith";
    p.menu.menuYear = 2;
    p.menu.menuPage = 1;
}

// The limits a row of the test's own writes: the third and fourth ranges follow the first.
struct Limits {
    std::int16_t min1, max1, min2, max2;
    std::int16_t maxAnswer = 32767;
    std::int16_t answerBound = 0;
    double scale = 1;
};

// Starts practice of the kind as a curriculum row with these limits would, and gives its window.
inline PracticeWindow& launch(Pelorin& p, ObjectiveKind kind, const Limits& l, const std::string& caption = "Practise")
{
    const Range first = r(l.min1, l.max1);
    const CurriculumEntry row{p.menu.menuYear, p.menu.menuPage, "test row", caption,        kind,
                              first,           r(l.min2, l.max2), first,      first,        l.maxAnswer,
                              l.answerBound,   l.scale,           no};
    return startobjective(p, row, caption);
}

// A set of five subtractions, right first time in 12.3 seconds, ended on Form1: its results sheet.
inline frmList& finishFiveRightFirstTime(Pelorin& p)
{
    PracticeWindow& w = launch(p, 2, {0, 9, 0, 9}, "Subtract");
    w.lblOpp.Caption = "-";
    for (int q = 1; q <= 5; ++q) {
        p.set.firstNumber[q] = 10 + q;
        p.set.secondNumber[q] = q;
        p.set.correctAnswer[q] = 10;
        p.set.tries[q] = 1;
    }
    p.set.questionNumber = 5;
    p.set.setSeconds = 12.3;
    showsummary(p, w);
    return p.instance<frmList>();
}

}  // namespace pelorin::testing
