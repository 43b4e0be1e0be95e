// Plays the parts of the program that surround a practice set in these tests: the start-up's teacher
// options and an objective launcher of a year-menu page.
#pragma once

#include <functional>
#include <string>

#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "program/pelorin.h"
#include "practice/practicewindow.h"
#include "practice/resultssheet.h"

namespace pelorin::testing {

// What the start-up and a New User leave: default options, a pupil, the menu on year 2, page 1.
inline void startUp(Pelorin& p)
{
    installmenupages(p);
    p.options.questionsPerSet = 5;
    p.options.targetSecondsPerQuestion = 5;
    p.options.targetSecondsPerSet = 25;
    p.options.printResultsEnabled = True;
    p.options.printCertificateEnabled = True;
    p.options.blackAndWhiteCertificate = True;
    p.options.manualSave = True;
    p.options.autoSave = False;
    p.options.saveDisabled = False;
    p.options.resultsFolder = p.programFolder().string();
    p.placement.resultsPlacementSet = False;
    p.pupil.firstName = "Anna";
    p.pupil.surname = "Smith";
    p.menu.menuYear = 2;
    p.menu.menuPage = 1;
}

// A launcher: writes the settings, shows and enables the kind's window, starts the objective.
inline PracticeWindow& launch(Pelorin& p, ObjectiveKind kind, const std::function<void(PracticeSettings&)>& limits,
                              const std::string& caption = "Practise")
{
    const ObjectiveRow* row = findObjective(kind);
    limits(p.settings);
    p.settings.objectiveNumber = kind;
    p.settings.objectiveCaption = caption;
    p.settings.missingNumberLayout = row && row->missingNumberLayout ? "True" : "False";
    PracticeWindow& w = practiceWindow(p, row ? row->window : PracticeWindowId::Form1);
    w.Show();
    w.setEnabled(true);
    setupobjective(p);
    return w;
}

inline void limits(PracticeSettings& s, int min1, int max1, int min2, int max2, int maxAnswer = 32767,
                   int answerBound = 0, double scaleFactor = 1)
{
    s.firstNumberMin = std::int16_t(min1);
    s.firstNumberMax = std::int16_t(max1);
    s.secondNumberMin = std::int16_t(min2);
    s.secondNumberMax = std::int16_t(max2);
    s.thirdNumberMin = std::int16_t(min1);
    s.thirdNumberMax = std::int16_t(max1);
    s.fourthNumberMin = std::int16_t(min1);
    s.fourthNumberMax = std::int16_t(max1);
    s.maxAnswer = std::int16_t(maxAnswer);
    s.answerBound = std::int16_t(answerBound);
    s.scaleFactor = scaleFactor;
}

// A set of five subtractions, right first time in 12.3 seconds, ended on Form1: its results sheet.
inline frmList& finishFiveRightFirstTime(Pelorin& p)
{
    PracticeWindow& w = launch(p, 2, [](PracticeSettings& s) { limits(s, 0, 9, 0, 9); }, "Subtract");
    w.lblOpp.Caption = "-";
    for (int q = 1; q <= 5; ++q) {
        p.set.firstNumber[q] = 10 + q;
        p.set.secondNumber[q] = q;
        p.set.correctAnswer[q] = 10;
        p.set.tries[q] = 1;
    }
    p.set.questionNumber = 5;
    p.set.setSeconds = 12.3;
    w.showsummary();
    return p.instance<frmList>();
}

}  // namespace pelorin::testing
