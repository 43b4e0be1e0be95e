/*
 * Runs a practice set in one window, from the green button to the results sheet. CmdPlay_Click
 * draws and shows the next question through nextQuestion, which counts down before the first one;
 * cmdNext_Click checks the typed answer through check, which praises it or asks for another try.
 * The two buttons swap places at each step, and awaitingCorrectAnswer holds the window on one
 * question until it is answered right. When the last question is right, endOfSet restores the
 * toolbar, and showsummary records where the results sheet goes and loads it; counts, answers and
 * timings live in p.set.
 */
#include "practice/practicewindow.h"

#include <cmath>

#include "practice/checkers.h"
#include "practice/generators.h"
#include "practice/resultssheet.h"
#include "toolkit/placement.h"

namespace pelorin {

namespace {

constexpr tk::Colour red = 0x000000FF;


void toolButton(tk::CommandButton& b, float left, float width, const char* tip, const char* picture)
{
    b.Move(left, 120, width, 600);
    b.ToolTipText = tip;
    b.Picture = picture;
}

// Seven praises, picked by praiseNumber 1 to 7 in welldone.
const char* const praises[] = {"Well done!", "Excellent!", "Brilliant!", "That's Great!",
                               "Very good!", "Super!",     "Correct!"};

}  // namespace

PracticeWindow::PracticeWindow(tk::Program& program, std::string name, PracticeWindowId id, float numberWidth,
                               float answerWidth)
    : PelorinWindow(program, std::move(name)), id_(id), numberWidth_(numberWidth), answerWidth_(answerWidth),
      numbers_{&lblNum1, &lblNum2}, operators_{&lblOpp}
{
    CmdPlay.onClick = [this] { CmdPlay_Click(); };
    cmdNext.onClick = [this] { cmdNext_Click(); };
    cmdQuit.onClick = [this] { cmdQuit_Click(); };
    CmdBackCol.onClick = [this] { CmdBackCol_Click(); };
    CmdTextCol.onClick = [this] { CmdTextCol_Click(); };
    CmdFontInc.onClick = [this] { CmdFontInc_Click(); };
    CmdFontDec.onClick = [this] { CmdFontDec_Click(); };
}

void PracticeWindow::addRowLabels(std::vector<tk::Label*> numbers, std::vector<tk::Label*> operators)
{
    numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    operators_.insert(operators_.end(), operators.begin(), operators.end());
}

std::vector<tk::Control*> PracticeWindow::questionRow()
{
    std::vector<tk::Control*> row;
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (i > 0)
            row.push_back(operators_[i - 1]);
        row.push_back(numbers_[i]);
    }
    row.push_back(&lblEquals);
    row.push_back(&txtAnswer);
    return row;
}

void PracticeWindow::design()
{
    Caption = "Pelorin";
    startUpPosition = tk::StartUpPosition::CenterScreen;
    setClientSize(8460, 5535);
    setDesignWindowState(tk::WindowState::Maximized);

    Frame1.Move(0, 0, 8055, 735);
    toolButton(CmdFontInc, 0, 600, "Increase Font Size", "pictures/font-bigger.svg");
    toolButton(CmdFontDec, 600, 600, "Decrease Font Size", "pictures/font-smaller.svg");
    toolButton(CmdTextCol, 1200, 600, "Change Font Colour", "pictures/text-colour.svg");
    toolButton(CmdBackCol, 1800, 600, "Change Background Colour", "pictures/background-colour.svg");
    toolButton(CmdPlay, 3600, 1200, "Start/Next", "pictures/green-button.svg");
    toolButton(cmdNext, 3600, 1200, "Check Answer", "pictures/green-button.svg");
    toolButton(cmdQuit, 6000, 600, "Back to Learning Objectives", "pictures/back-to-objectives.svg");
    CmdPlay.setDefault(true);

    for (tk::Label* n : numbers_) {
        n->Top = 1200;
        n->Width = numberWidth_;
        n->Height = 1005;
    }
    lblNum1.Height = 1000;
    for (tk::Label* o : operators_)
        o->Move(0, 1200, 1005, 1005);
    lblEquals.Move(0, 1200, 1125, 1005);
    lblEquals.Caption = "=";
    txtAnswer.Move(0, 1200, answerWidth_, 1245);
    for (tk::Control* c : questionRow()) {
        c->alignment = tk::Alignment::Center;
        c->setFont("Arial", 48, true);
    }
    // The green button comes first in the tab order: a window just opened, or one whose focused button
    // went away, has the focus on the green button (or the check button standing in its place), so
    // Enter goes on with the set.
    int tab = 0;
    for (tk::Control* c : std::initializer_list<tk::Control*>{&CmdPlay, &cmdNext, &txtAnswer, &CmdFontInc, &CmdFontDec,
                                                              &CmdTextCol, &CmdBackCol, &cmdQuit})
        c->TabIndex = tab++;

    lblMessage.Move(0, 2280, 8055, 1200);
    lblMessage.alignment = tk::Alignment::Center;
    lblMessage.setFont("Arial", 48, true);

    const char* help[] = {"Click on the buttons to make the font size bigger or smaller.",
                          "Click on the green button when you are ready to start.",
                          "Keep clicking on the green button or press ENTER",
                          "to check your answer and to see the next question."};
    const float helpTops[] = {3720, 4200, 4680, 5160};
    tk::Label* lines[] = {&lblMessage2, &lblMessage3, &lblMessage4, &lblMessage5};
    for (int i = 0; i < 4; ++i) {
        lines[i]->Move(0, helpTops[i], 8055, 375);
        lines[i]->Caption = help[i];
        lines[i]->alignment = tk::Alignment::Center;
        lines[i]->setFont("Comic Sans MS", 14.25f);
        lines[i]->ForeColor = red;
    }
}

// --- the green button and the check button ---

void PracticeWindow::CmdPlay_Click()
{
    // A finished set ignores the green button: questionNumber equals questionsPerSet until
    // setupobjective puts it back to 0.
    if (p.set.questionNumber == p.options.questionsPerSet)
        return;
    // Only the window of the objective's own kind draws its questions.
    const ObjectiveRow* row = findObjective(p.settings.objectiveNumber, id_);
    if (!row)
        return;
    // Swaps the green button for the check button and opens the answer box; buttons_off keeps the
    // toolbar and the quit button off for the whole set, until endOfSet turns them on again.
    CmdPlay.Enabled = false;
    CmdPlay.Visible = false;
    cmdNext.Enabled = true;
    cmdNext.Visible = true;
    cmdNext.setDefault(true);
    txtAnswer.Enabled = true;
    buttons_off();
    nextQuestion(*row);
}

void PracticeWindow::cmdNext_Click()
{
    // An empty answer box does nothing, so the check button stays showing and the question stays
    // open.
    if (txtAnswer.Text.empty())
        return;
    // The green button comes back before the check; a wrong answer in hardluck swaps the check
    // button back in.
    cmdNext.Enabled = false;
    cmdNext.Visible = false;
    CmdPlay.Enabled = true;
    CmdPlay.Visible = true;
    CmdPlay.setDefault(true);
    if (const ObjectiveRow* row = findObjective(p.settings.objectiveNumber, id_))
        check(*row);
}

// --- the generator frame ---

void PracticeWindow::nextQuestion(const ObjectiveRow& row)
{
    const GeneratorFn generator = generatorFor(row.generator);
    // While a wrong answer is waiting (the flag set by hardluck), no new question is drawn.
    if (awaitingCorrectAnswer)
        return;

    SetRecord& set = p.set;
    // The first question of a set clears the row, hides the answer box and runs the countdown
    // before anything is drawn.
    if (set.questionNumber == 0) {
        for (tk::Label* n : numbers_)
            n->Caption = "";
        for (tk::Label* o : operators_)
            o->Caption = "";
        lblEquals.Caption = "";
        txtAnswer.Visible = false;
        txtAnswer.Text = "";
        Refresh();
        countdown();
    }

    // The record has room for 25 questions, the longest set; a count beyond it shows nothing.
    if (set.questionNumber + 1 >= SetRecord::size)
        return;
    // Worked numbers: questionNumber 24 becomes q = 25 and goes on, while at 25 the check above
    // returns, so q runs from 1 to 25. Every question's first try counts as 1.
    const int q = ++set.questionNumber;
    lblMessage.Caption = "";
    set.tries[q] = 1;

    ProgramDraws draws(p);
    // The generator gets the settings, the stored question before this one (q - 1) and the
    // program's draws; its numbers are stored at q.
    const DrawOutcome drawn = generator(p.settings, questionAt(set, q - 1), draws);
    storeQuestion(set, q, drawn.numbers);

    // A question drawn beyond questionsPerSet is stored but never shown.
    if (q > p.options.questionsPerSet)
        return;

    // Only as many values as the window has number labels are shown: Form1 shows the first two,
    // Form3 all four.
    const double values[] = {set.firstNumber[q], set.secondNumber[q], set.thirdNumber[q], set.fourthNumber[q]};
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i]->Caption = p.num(values[i]);
    for (tk::Label* o : operators_)
        o->Caption = row.sign;
    lblEquals.Caption = "=";
    txtAnswer.Text = "";
    txtAnswer.Visible = true;
    txtAnswer.SetFocus();
    Refresh();
    // The question's clock starts only once it is on screen; welldone adds the time since then to
    // the set.
    questionShownTime = p.clock().secondsOfDay();
}

void PracticeWindow::countdown()
{
    // Hides the four help lines for the rest of the set (setupobjective shows them again), then
    // waits half a second and shows Ready, Steady and Go! for a second each: 3.5 seconds in all.
    for (tk::Label* line : {&lblMessage2, &lblMessage3, &lblMessage4, &lblMessage5})
        line->Visible = false;
    p.wait(0.5, false);
    for (const char* word : {"Ready", "Steady", "Go!"}) {
        lblMessage.Caption = word;
        Refresh();
        p.wait(1, false);
    }
    lblMessage.Caption = "";
    Refresh();
}

// --- checking ---

void PracticeWindow::check(const ObjectiveRow& row)
{
    SetRecord& set = p.set;
    const int q = set.questionNumber;
    // A q outside 0 to 25 would index past the 26-entry record, so nothing is checked.
    if (q < 0 || q >= SetRecord::size)
        return;
    // The correct answer is worked out from the stored numbers at check time and kept beside the
    // typed one, whatever the outcome.
    const double correct = correctAnswer(row.checker, questionAt(set, q));
    set.correctAnswer[q] = correct;
    const TypedAnswer typed = readTypedAnswer(txtAnswer.Text, p.decimalSeparator());
    set.typedAnswer[q] = typed.value;
    if (isRightAnswer(typed, correct))
        welldone();
    else
        hardluck();
    // A wrong answer leaves the flag set, so the set ends only on a right answer to the last
    // question: with questionsPerSet 10, a right answer at q = 10 calls endOfSet.
    if (awaitingCorrectAnswer)
        return;
    if (q != p.options.questionsPerSet)
        return;
    endOfSet();
}

void PracticeWindow::buttons_off()
{
    for (tk::CommandButton* b : {&CmdFontInc, &CmdFontDec, &CmdTextCol, &CmdBackCol, &cmdQuit})
        b->Enabled = false;
}

void PracticeWindow::buttons_on()
{
    for (tk::CommandButton* b : {&CmdFontInc, &CmdFontDec, &CmdTextCol, &CmdBackCol, &cmdQuit})
        b->Enabled = true;
}

void PracticeWindow::welldone()
{
    // Picks floor(r * 7 + 1): r = 0.5 gives floor(4.5) = 4, so praises[3], "That's Great!".
    praiseNumber = std::int16_t(std::floor(double(p.Rnd()) * 7 + 1));
    lblMessage.Caption = praises[praiseNumber - 1];
    Refresh();
    awaitingCorrectAnswer = False;
    // The time runs from when the question was shown, so it covers every try at that question, not
    // only the last.
    p.set.setSeconds += tk::secondsSince(float(questionShownTime), p.clock().secondsOfDay());
}

void PracticeWindow::hardluck()
{
    // Clears the box and brings the check button back to the front, so the next Enter checks a new
    // attempt at the same question.
    lblMessage.Caption = "Try again";
    txtAnswer.Text = "";
    txtAnswer.SetFocus();
    CmdPlay.Enabled = false;
    CmdPlay.Visible = false;
    cmdNext.Enabled = true;
    cmdNext.Visible = true;
    cmdNext.setDefault(true);
    Refresh();
    awaitingCorrectAnswer = True;
    const int q = p.set.questionNumber;
    // tries[q] starts at 1 in nextQuestion, so the first wrong answer makes it 2; it stops rising
    // at SetRecord::mostTries.
    if (q >= 0 && q < SetRecord::size && p.set.tries[q] < SetRecord::mostTries)
        p.set.tries[q] += 1;
}

void PracticeWindow::endOfSet()
{
    // Puts the buttons back to their start-of-set state and turns the toolbar on again, before the
    // message box and the summary.
    CmdPlay.Enabled = true;
    CmdPlay.Visible = true;
    cmdNext.Enabled = false;
    cmdNext.Visible = false;
    txtAnswer.Enabled = false;
    buttons_on();
    p.MsgBox("You have finished!", tk::MsgButtons::OkOnly, tk::MsgIcon::Information, "Pelorin");
    showsummary();
}

void PracticeWindow::showsummary()
{
    Hide();
    ResultsSheetPlacement& placement = p.placement;
    // Only the first summary records a placement, taken from this window's inner area with a
    // 16-point font; once resultsPlacementSet is True, later summaries keep whatever placement is
    // stored.
    if (!placement.resultsPlacementSet) {
        // Whole twips, halves to the even number; 32 bits hold any screen.
        const tk::Placement inside = tk::Placement::inside(*this);
        placement.resultsWidth = std::int32_t(std::nearbyint(inside.width));
        placement.resultsHeight = std::int32_t(std::nearbyint(inside.height));
        placement.resultsTop = std::int32_t(std::nearbyint(inside.top));
        placement.resultsLeft = std::int32_t(std::nearbyint(inside.left));
        placement.resultsFontSize = 16;
    }
    placement.resultsPlacementSet = True;
    loadResultsSheet();
}

// --- leaving the window ---

void PracticeWindow::cmdQuit_Click()
{
    p.menuPages().enablemenupage();
    CmdPlay.SetFocus();
    Hide();
}

void PracticeWindow::Form_Unload(int& cancel)
{
    (void)cancel;
    p.menuPages().enablemenupage();
    Hide();
    // The flag outlives the unload, so it is cleared here; left set, nextQuestion would draw
    // nothing the next time this window is used.
    awaitingCorrectAnswer = False;
}

void PracticeWindow::Form_Load() { p.menuPages().disablefirstmenupage(); }

// --- the three windows ---

Form1::Form1(tk::Program& program) : PracticeWindow(program, "Form1", PracticeWindowId::Form1, 2800, 3000) {}

void Form1::loadResultsSheet() { p.win<frmList>(); }

Form2::Form2(tk::Program& program) : PracticeWindow(program, "Form2", PracticeWindowId::Form2, 2100, 3000)
{
    addRowLabels({&lblNum3}, {&lblOpp2});
}

void Form2::loadResultsSheet() { p.win<frmList2>(); }

Form3::Form3(tk::Program& program) : PracticeWindow(program, "Form3", PracticeWindowId::Form3, 1800, 2100)
{
    addRowLabels({&lblNum3, &lblNum4}, {&lblOpp2, &lblOpp3});
}

void Form3::loadResultsSheet() { p.win<frmList3>(); }

PracticeWindow& practiceWindow(Pelorin& p, PracticeWindowId id)
{
    switch (id) {
    case PracticeWindowId::Form2:
        return p.win<Form2>();
    case PracticeWindowId::Form3:
        return p.win<Form3>();
    default:
        return p.win<Form1>();
    }
}

}  // namespace pelorin
