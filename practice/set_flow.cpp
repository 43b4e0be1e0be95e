/*
 * Drives a set in a practice window. playNextQuestion puts the check button in place, then draws
 * and shows the next question; checkAnswer brings the green button back and checks the typed
 * answer. A right answer to the last question ends the set and opens the results sheet. The steps
 * share p.set (question number, numbers, answers, tries and seconds) and the window's
 * awaitingCorrectAnswer flag, which keeps the same question open after a wrong answer. The
 * objective's row, found by objective number and window id, picks the generator, the checker and
 * the sign.
 */
#include "practice/set_flow.h"

#include <cmath>

#include "practice/checkers.h"
#include "practice/generators.h"
#include "practice/practice_window.h"

namespace pelorin {

namespace {

// praiseNumber - 1 indexes these seven; praiseNumber stays within 1 to 7 only when Rnd gives a
// value from 0 up to, but not including, 1.
const char* const praises[] = {"Well done!", "Excellent!", "Brilliant!", "That's Great!",
                               "Very good!", "Super!",     "Correct!"};

// The check button stands in the green button's place and takes Enter.
void showCheckButton(PracticeWindow& w)
{
    w.CmdPlay.Enabled = false;
    w.CmdPlay.Visible = false;
    w.cmdNext.Enabled = true;
    w.cmdNext.Visible = true;
    w.cmdNext.setDefault(true);
}

// The generator frame around the objective's draw rules.
void nextQuestion(Pelorin& p, PracticeWindow& w, const ObjectiveRow& row)
{
    const GeneratorFn generator = generatorFor(row.generator);
    // While a wrong answer is still open, no new question is drawn.
    if (w.awaitingCorrectAnswer)
        return;

    SetRecord& set = p.set;
    // At a set's start the question area is blanked and refreshed before the countdown, so the
    // last set's question does not show during it.
    if (set.questionNumber == 0) {
        for (tk::Label* n : w.numberLabels())
            n->Caption = "";
        for (tk::Label* o : w.operatorLabels())
            o->Caption = "";
        w.lblEquals.Caption = "";
        w.txtAnswer.Visible = false;
        w.txtAnswer.Text = "";
        w.Refresh();
        countdown(p, w);
    }

    // The record has room for 25 questions, the longest set; a count beyond it shows nothing.
    if (set.questionNumber + 1 >= SetRecord::size)
        return;
    const int q = ++set.questionNumber;
    w.lblMessage.Caption = "";
    // The first try is counted here; hardluck adds one for each wrong answer.
    set.tries[q] = 1;

    ProgramDraws draws(p);
    // The generator is given the previous question, which is slot 0 for the first question.
    const DrawOutcome drawn = generator(p.settings, questionAt(set, q - 1), draws);
    storeQuestion(set, q, drawn.numbers);

    // A question past the set's length is stored but never shown.
    if (q > p.options.questionsPerSet)
        return;

    const double values[] = {set.firstNumber[q], set.secondNumber[q], set.thirdNumber[q], set.fourthNumber[q]};
    const std::vector<tk::Label*>& numbers = w.numberLabels();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i]->Caption = p.num(values[i]);
    for (tk::Label* o : w.operatorLabels())
        o->Caption = row.sign;
    w.lblEquals.Caption = "=";
    w.txtAnswer.Text = "";
    w.txtAnswer.Visible = true;
    w.txtAnswer.SetFocus();
    w.Refresh();
    // Starts the timing that welldone closes, so a question's seconds include any wrong tries.
    w.questionShownTime = p.clock().secondsOfDay();
}

void endOfSet(Pelorin& p, PracticeWindow& w)
{
    w.CmdPlay.Enabled = true;
    w.CmdPlay.Visible = true;
    w.cmdNext.Enabled = false;
    w.cmdNext.Visible = false;
    w.txtAnswer.Enabled = false;
    buttons_on(w);
    // The message comes after the buttons are reset and before showsummary hides this window.
    p.MsgBox("You have finished!", tk::MsgButtons::OkOnly, tk::MsgIcon::Information, "Pelorin");
    showsummary(p, w);
}

void check(Pelorin& p, PracticeWindow& w, const ObjectiveRow& row)
{
    SetRecord& set = p.set;
    const int q = set.questionNumber;
    if (q < 0 || q >= SetRecord::size)
        return;
    // The correct and typed answers are both kept in the record, where the results text reads the
    // correct one.
    const double correct = correctAnswer(row.checker, questionAt(set, q));
    set.correctAnswer[q] = correct;
    const TypedAnswer typed = readTypedAnswer(w.txtAnswer.Text, p.decimalSeparator());
    set.typedAnswer[q] = typed.value;
    if (isRightAnswer(typed, correct))
        welldone(p, w);
    else
        hardluck(p, w);
    // A wrong answer leaves the set open; only a right answer to question questionsPerSet ends it.
    if (w.awaitingCorrectAnswer)
        return;
    if (q != p.options.questionsPerSet)
        return;
    endOfSet(p, w);
}

}  // namespace

// --- the green button and the check button ---

void playNextQuestion(Pelorin& p, PracticeWindow& w)
{
    if (p.set.questionNumber == p.options.questionsPerSet)
        return;
    // Only the window of the objective's own kind draws its questions.
    const ObjectiveRow* row = findObjective(p.settings.objectiveNumber, w.id());
    // With no row for this objective in this window, the buttons stay as they are.
    if (!row)
        return;
    showCheckButton(w);
    w.txtAnswer.Enabled = true;
    buttons_off(w);
    nextQuestion(p, w, *row);
}

void checkAnswer(Pelorin& p, PracticeWindow& w)
{
    // An empty box returns before the buttons change, so the check button stays.
    if (w.txtAnswer.Text.empty())
        return;
    w.cmdNext.Enabled = false;
    w.cmdNext.Visible = false;
    w.CmdPlay.Enabled = true;
    w.CmdPlay.Visible = true;
    // The green button takes Enter again; after a wrong answer, hardluck puts the check button
    // back.
    w.CmdPlay.setDefault(true);
    if (const ObjectiveRow* row = findObjective(p.settings.objectiveNumber, w.id()))
        check(p, w, *row);
}

// --- the design's procedures ---

void countdown(Pelorin& p, PracticeWindow& w)
{
    for (tk::Label* line : {&w.lblMessage2, &w.lblMessage3, &w.lblMessage4, &w.lblMessage5})
        line->Visible = false;
    // Each word is drawn by Refresh before its one-second wait, so the countdown takes about three
    // and a half seconds.
    p.wait(0.5, false);
    for (const char* word : {"Ready", "Steady", "Go!"}) {
        w.lblMessage.Caption = word;
        w.Refresh();
        p.wait(1, false);
    }
    w.lblMessage.Caption = "";
    w.Refresh();
}

void buttons_off(PracticeWindow& w)
{
    for (tk::CommandButton* b : {&w.CmdFontInc, &w.CmdFontDec, &w.CmdTextCol, &w.CmdBackCol, &w.cmdQuit})
        b->Enabled = false;
}

void buttons_on(PracticeWindow& w)
{
    for (tk::CommandButton* b : {&w.CmdFontInc, &w.CmdFontDec, &w.CmdTextCol, &w.CmdBackCol, &w.cmdQuit})
        b->Enabled = true;
}

void welldone(Pelorin& p, PracticeWindow& w)
{
    w.praiseNumber = std::int16_t(std::floor(double(p.Rnd()) * 7 + 1));
    w.lblMessage.Caption = praises[w.praiseNumber - 1];
    w.Refresh();
    w.awaitingCorrectAnswer = False;
    // Adds the seconds since questionShownTime, so the whole time from showing the question to its
    // right answer counts.
    p.set.setSeconds += tk::secondsSince(float(w.questionShownTime), p.clock().secondsOfDay());
}

void hardluck(Pelorin& p, PracticeWindow& w)
{
    w.lblMessage.Caption = "Try again";
    w.txtAnswer.Text = "";
    w.txtAnswer.SetFocus();
    showCheckButton(w);
    w.Refresh();
    w.awaitingCorrectAnswer = True;
    const int q = p.set.questionNumber;
    // Tries stop growing at SetRecord::mostTries, and a question number outside the record counts
    // nothing.
    if (q >= 0 && q < SetRecord::size && p.set.tries[q] < SetRecord::mostTries)
        p.set.tries[q] += 1;
}

void showsummary(Pelorin& p, PracticeWindow& w)
{
    // The sheet keeps the year page disabled in the window's place, from its show until it goes.
    tk::Window& sheet = w.resultsSheet();
    // Handed over before this window hides, as the sheet keeps the year page disabled in this
    // window's place.
    w.handOverKeptDisabled(sheet);
    w.Hide();
    // The sheet's first placement is taken from this window, and only then does its font start at
    // 16.
    if (p.placement.placeFirstInside([&]() -> tk::Window& { return w; }))
        p.placement.resultsFontSize = 16;
    sheet.ensureLoaded();  // its load shows it
}

}  // namespace pelorin
