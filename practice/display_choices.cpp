#include "practice/display_choices.h"

#include <array>
#include <optional>

#include "practice/practice_window.h"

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

void giveColour(PracticeWindow& w, bool background, tk::Colour colour)
{
    // The answer box keeps its own colours, and the help lines keep their red text on any background.
    std::vector<tk::Label*> labels = {&w.lblNum1, &w.lblNum2, &w.lblOpp, &w.lblEquals, &w.lblMessage};
    if (background) {
        w.BackColor = colour;
        labels.insert(labels.end(), {&w.lblMessage2, &w.lblMessage3, &w.lblMessage4, &w.lblMessage5});
    }
    const std::vector<tk::Label*>& numbers = w.numberLabels();
    const std::vector<tk::Label*>& operators = w.operatorLabels();
    for (std::size_t i = 2; i < numbers.size(); ++i) {
        labels.push_back(numbers[i]);
        labels.push_back(operators[i - 1]);
    }
    for (tk::Label* l : labels) {
        if (background)
            l->BackColor = colour;
        else
            l->ForeColor = colour;
    }
}

// The feedback line and the help lines take the inner width; the question row is centred again.
void fitRowAndLines(Pelorin& p, PracticeWindow& w)
{
    for (tk::Label* line : {&w.lblMessage, &w.lblMessage2, &w.lblMessage3, &w.lblMessage4, &w.lblMessage5})
        line->Width = w.ScaleWidth();
    placequestionrow(w, p.settings.missingNumberLayout);
}

void stepFontSize(Pelorin& p, PracticeWindow& w, float sign)
{
    std::vector<SizeStep> steps;
    const std::vector<tk::Label*>& numbers = w.numberLabels();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        steps.push_back({numbers[i], 12, 240, i < 2 ? 630.0f : 400.0f});
    for (tk::Label* o : w.operatorLabels())
        steps.push_back({o, 12, 240, 200});
    steps.push_back({&w.lblEquals, 12, 240, 200});
    steps.push_back({&w.lblMessage, 12, 300, 0});
    for (tk::Label* line : {&w.lblMessage2, &w.lblMessage3, &w.lblMessage4, &w.lblMessage5})
        steps.push_back({line, 4, 110, 0});
    steps.push_back({&w.txtAnswer, 12, 260, 660});

    // Each new value starts from the one the control holds now, so a size the face kept in place of
    // the one set is where the next step starts.
    for (const SizeStep& s : steps)
        s.control->font.size = s.control->font.size + sign * s.fontSize;
    for (const SizeStep& s : steps)
        s.control->Height = s.control->Height + sign * s.height;
    for (const SizeStep& s : steps)
        if (s.width != 0)
            s.control->Width = s.control->Width + sign * s.width;

    fitRowAndLines(p, w);
    placemessages(w);
    w.CmdPlay.SetFocus();
}

}  // namespace

// --- colours ---

void recolour(Pelorin& p, PracticeWindow& w, bool background)
{
    // Cancel and every failure of the chooser leave the colours as they are; whatever was already
    // recoloured when a failure came keeps its new colour.
    try {
        const std::optional<tk::Colour> chosen = p.colourDialog().chooseColour();
        if (chosen)
            for (PracticeWindow* each : colourOrder(p, w.id()))
                giveColour(*each, background, *chosen);
    } catch (const tk::ColourDialogError&) {
    }
    w.CmdPlay.SetFocus();
}

// --- font size ---

void largerFont(Pelorin& p, PracticeWindow& w)
{
    if (w.lblNum1.font.size > largestFontSize)
        return;
    stepFontSize(p, w, +1);
}

void smallerFont(Pelorin& p, PracticeWindow& w)
{
    const float floor = w.id() == PracticeWindowId::Form1 ? form1SmallestToShrink : smallestToShrink;
    if (w.lblNum1.font.size < floor)
        return;
    stepFontSize(p, w, -1);
}

// --- resize ---

void fitToWidth(Pelorin& p, PracticeWindow& w)
{
    // Only places and widths are worked out here, so a window minimised or resized mid-set never
    // stops on an error; a minimised window's sizes are laid out again at the next resize.
    w.Frame1.Width = w.ScaleWidth();
    fitRowAndLines(p, w);
}

}  // namespace pelorin
