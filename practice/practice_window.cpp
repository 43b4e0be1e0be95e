/*
 * Builds the practice window that Form1, Form2 and Form3 derive from, and sends its events to free
 * functions. The constructor wires each button's click to a handler. design() sizes and styles the
 * toolbar, the question row and the message lines, leaving every Left in the row at 0 for
 * placequestionrow to set later. Each click handler hands the window and the program state to a
 * set-flow or display-choice function, while quitting and unloading re-enable the menu page;
 * practiceWindow picks one of the three windows by id.
 */
#include "practice/practice_window.h"

#include "practice/display_choices.h"
#include "practice/results_sheet.h"
#include "practice/set_flow.h"

namespace pelorin {

namespace {

constexpr tk::Colour red = 0x000000FF;

// Every toolbar button sits 120 down the 735-high frame and is 600 high; only left, width, tip and
// picture differ.
void toolButton(tk::CommandButton& b, float left, float width, const char* tip, const char* picture)
{
    b.Move(left, 120, width, 600);
    b.ToolTipText = tip;
    b.Picture = picture;
}

}  // namespace

// The two-number row is the base; Form2 and Form3 append their own labels in their constructor
// bodies, because those members are built only after this base.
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

// Numbers and signs are interleaved, so n numbers need n - 1 operators; Form3's four numbers and
// three signs, with "=" and the answer box, give 9 entries.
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
    // CmdPlay and cmdNext share one place and one picture, so they are shown one at a time;
    // setupobjective shows CmdPlay and hides cmdNext.
    toolButton(CmdPlay, 3600, 1200, "Start/Next", "pictures/green-button.svg");
    toolButton(cmdNext, 3600, 1200, "Check Answer", "pictures/green-button.svg");
    toolButton(cmdQuit, 6000, 600, "Back to Learning Objectives", "pictures/back-to-objectives.svg");
    CmdPlay.setDefault(true);

    // Left stays 0 for the whole row here; placequestionrow sets each Left when an objective is
    // set up.
    for (tk::Label* n : numbers_) {
        n->Top = 1200;
        n->Width = numberWidth_;
        n->Height = 1005;
    }
    // Set after the loop, so lblNum1 alone is 1000 high while every other number label keeps 1005.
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
    // The help lines step 480 apart and are each 375 high; placemessages later moves them below
    // the question row.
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

// --- the handlers ---

void PracticeWindow::CmdPlay_Click() { playNextQuestion(p, *this); }

void PracticeWindow::cmdNext_Click() { checkAnswer(p, *this); }

void PracticeWindow::CmdBackCol_Click() { recolour(p, *this, true); }

void PracticeWindow::CmdTextCol_Click() { recolour(p, *this, false); }

void PracticeWindow::CmdFontInc_Click() { largerFont(p, *this); }

void PracticeWindow::CmdFontDec_Click() { smallerFont(p, *this); }

void PracticeWindow::Form_Resize() { fitToWidth(p, *this); }

// Loading any practice window disables page 1 of the year in menu.menuYear.
void PracticeWindow::Form_Load() { p.menuPages().disablefirstmenupage(*this); }

// --- leaving the window ---

void PracticeWindow::cmdQuit_Click()
{
    // Quitting and unloading both re-enable the page named by menu.menuYear and menu.menuPage
    // before the window hides.
    p.menuPages().enablemenupage();
    CmdPlay.SetFocus();
    Hide();
}

void PracticeWindow::Form_Unload(int& cancel)
{
    (void)cancel;
    p.menuPages().enablemenupage();
    Hide();
    // The window's variables outlive an unload, so clearing the flag here keeps a waiting wrong
    // answer from carrying into the next use.
    awaitingCorrectAnswer = False;
}

// --- the three windows ---

Form1::Form1(tk::Program& program) : PracticeWindow(program, "Form1", PracticeWindowId::Form1, 2800, 3000) {}

// Form1's sets end on frmList; Form2 and Form3 name frmList2 and frmList3.
tk::Window& Form1::resultsSheet() { return p.instance<frmList>(); }

Form2::Form2(tk::Program& program) : PracticeWindow(program, "Form2", PracticeWindowId::Form2, 2100, 3000)
{
    addRowLabels({&lblNum3}, {&lblOpp2});
}

tk::Window& Form2::resultsSheet() { return p.instance<frmList2>(); }

Form3::Form3(tk::Program& program) : PracticeWindow(program, "Form3", PracticeWindowId::Form3, 1800, 2100)
{
    addRowLabels({&lblNum3, &lblNum4}, {&lblOpp2, &lblOpp3});
}

tk::Window& Form3::resultsSheet() { return p.instance<frmList3>(); }

PracticeWindow& practiceWindow(Pelorin& p, PracticeWindowId id)
{
    // Any id other than Form2 or Form3 gives Form1.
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
