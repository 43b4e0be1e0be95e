// The practice windows' display choices: background and text colours shared by all three windows,
// the font size of one window's question area, and re-centring when a window changes size. The set
// flow disables the four display buttons while a set runs, so these handlers only ever see a window
// between sets; Form_Resize runs at any time.
#include <array>
#include <exception>
#include <optional>

#include "practice/practicewindow.h"

namespace pelorin {

namespace {

// How one click of the font buttons changes one control; Increase adds, Decrease subtracts.
struct SizeStep {
    tk::Control* control;
    float fontSize;
    float height;
    float width;  // 0: the width is not stepped
};

// Sizes at which a click of the font buttons is refused: Increase above the ceiling, Decrease below
// the window's floor. Form1 never goes below its design size; the longer rows may shrink twice.
constexpr float largestFontSize = 240;
constexpr float form1SmallestToShrink = 50;
constexpr float smallestToShrink = 30;

std::array<PracticeWindow*, 3> colourOrder(Pelorin& p, PracticeWindowId clicked)
{
    switch (clicked) {
    case PracticeWindowId::Form2:
        return {&p.win<Form2>(), &p.win<Form1>(), &p.win<Form3>()};
    case PracticeWindowId::Form3:
        return {&p.win<Form3>(), &p.win<Form2>(), &p.win<Form1>()};
    default:
        return {&p.win<Form1>(), &p.win<Form2>(), &p.win<Form3>()};
    }
}

}  // namespace

// --- colours ---

void PracticeWindow::CmdBackCol_Click() { recolour(true); }

void PracticeWindow::CmdTextCol_Click() { recolour(false); }

void PracticeWindow::recolour(bool background)
{
    // Cancel and every failure of the chooser leave the colours as they are; whatever was already
    // recoloured when a failure came keeps its new colour.
    try {
        const std::optional<tk::Colour> chosen = p.colourDialog().chooseColour();
        if (chosen)
            for (PracticeWindow* w : colourOrder(p, id_))
                w->giveColour(background, *chosen);
    } catch (const tk::ColourDialogError&) {
    }
    CmdPlay.SetFocus();
}

void PracticeWindow::giveColour(bool background, tk::Colour colour)
{
    // The answer box keeps its own colours, and the help lines keep their red text on any background.
    std::vector<tk::Label*> labels = {&lblNum1, &lblNum2, &lblOpp, &lblEquals, &lblMessage};
    if (background) {
        BackColor = colour;
        labels.insert(labels.end(), {&lblMessage2, &lblMessage3, &lblMessage4, &lblMessage5});
    }
    for (std::size_t i = 2; i < numbers_.size(); ++i) {
        labels.push_back(numbers_[i]);
        labels.push_back(operators_[i - 1]);
    }
    for (tk::Label* l : labels) {
        if (background)
            l->BackColor = colour;
        else
            l->ForeColor = colour;
    }
}

// --- font size ---

void PracticeWindow::CmdFontInc_Click()
{
    if (lblNum1.font.size > largestFontSize)
        return;
    stepFontSize(+1);
}

void PracticeWindow::CmdFontDec_Click()
{
    const float floor = id_ == PracticeWindowId::Form1 ? form1SmallestToShrink : smallestToShrink;
    if (lblNum1.font.size < floor)
        return;
    stepFontSize(-1);
}

void PracticeWindow::stepFontSize(float sign)
{
    std::vector<SizeStep> steps;
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        steps.push_back({numbers_[i], 12, 240, i < 2 ? 630.0f : 400.0f});
    for (tk::Label* o : operators_)
        steps.push_back({o, 12, 240, 200});
    steps.push_back({&lblEquals, 12, 240, 200});
    steps.push_back({&lblMessage, 12, 300, 0});
    for (tk::Label* line : {&lblMessage2, &lblMessage3, &lblMessage4, &lblMessage5})
        steps.push_back({line, 4, 110, 0});
    steps.push_back({&txtAnswer, 12, 260, 660});

    // Each new value starts from the one the control holds now, so a size the face kept in place of
    // the one set is where the next step starts.
    for (const SizeStep& s : steps)
        s.control->font.size = s.control->font.size + sign * s.fontSize;
    for (const SizeStep& s : steps)
        s.control->Height = s.control->Height + sign * s.height;
    for (const SizeStep& s : steps)
        if (s.width != 0)
            s.control->Width = s.control->Width + sign * s.width;
    for (tk::Label* line : {&lblMessage, &lblMessage2, &lblMessage3, &lblMessage4, &lblMessage5})
        line->Width = ScaleWidth();

    placequestionrow(*this, p.settings.missingNumberLayout == "True");
    placemessages(*this);
    CmdPlay.SetFocus();
}

// --- resize ---

void PracticeWindow::Form_Resize()
{
    // A window being minimised or resized mid-set must never stop on an error: what cannot be laid out
    // now is laid out at the next resize.
    try {
        Frame1.Width = ScaleWidth();
        placequestionrow(*this, p.settings.missingNumberLayout == "True");
        for (tk::Label* line : {&lblMessage, &lblMessage2, &lblMessage3, &lblMessage4, &lblMessage5})
            line->Width = ScaleWidth();
    } catch (const std::exception&) {
    }
}

}  // namespace pelorin
