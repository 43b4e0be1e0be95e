// The objective start: every practice window made ready for a new set, the objective's own window
// showing its worked example.
#include <vector>

#include "practice/catalogue.h"
#include "practice/practice_window.h"

namespace pelorin {

void placequestionrow(PracticeWindow& window, bool missingNumberOrder)
{
    std::vector<tk::Control*> row;
    if (missingNumberOrder && window.id() == PracticeWindowId::Form1)
        row = {&window.lblNum1, &window.lblOpp, &window.txtAnswer, &window.lblEquals, &window.lblNum2};
    else
        row = window.questionRow();

    // The middle element is centred; each other one is placed flush against the neighbour placed just
    // before it, working outwards, so every step reads the Left just set.
    const std::size_t middle = (row.size() - 1) / 2;
    row[middle]->Left = window.ScaleWidth() / 2 - row[middle]->Width / 2;
    for (std::size_t i = middle; i-- > 0;)
        row[i]->Left = row[i + 1]->Left - row[i]->Width;
    for (std::size_t i = middle + 1; i < row.size(); ++i)
        row[i]->Left = row[i - 1]->Left + row[i - 1]->Width;
}

void placemessages(PracticeWindow& window)
{
    const float below = window.lblNum2.Top + 2 * window.lblNum2.Height;
    const float line = window.lblMessage2.Height;
    window.lblMessage.Top = below;
    window.lblMessage2.Top = below;
    window.lblMessage3.Top = window.lblMessage2.Top + 2 * line;
    window.lblMessage4.Top = window.lblMessage3.Top + 2 * line;
    window.lblMessage5.Top = window.lblMessage4.Top + line;
}

void setupobjective(Pelorin& p)
{
    const bool missing = p.settings.missingNumberLayout;
    // Touching a window loads it: Form1 first, then Form2, then Form3, in both layouts.
    if (!missing) {
        placequestionrow(p.win<Form1>(), false);
        placequestionrow(p.win<Form2>(), false);
        placequestionrow(p.win<Form3>(), false);
    } else {
        placequestionrow(p.win<Form1>(), true);
    }
    PracticeWindow* const windows[] = {&p.win<Form1>(), &p.win<Form2>(), &p.win<Form3>()};
    for (PracticeWindow* w : windows)
        placemessages(*w);

    for (PracticeWindow* w : windows) {
        w->lblMessage.Caption = "";
        for (tk::Label* line : {&w->lblMessage2, &w->lblMessage3, &w->lblMessage4, &w->lblMessage5})
            line->Visible = true;
    }

    if (const ObjectiveRow* row = findObjective(p.settings.objectiveNumber)) {
        PracticeWindow& w = practiceWindow(p, row->window);
        const char* const texts[] = {row->example.num1, row->example.num2, row->example.num3, row->example.num4};
        const auto& numbers = w.numberLabels();
        for (std::size_t i = 0; i < numbers.size() && i < 4; ++i)
            if (texts[i])
                numbers[i]->Caption = texts[i];
        for (tk::Label* o : w.operatorLabels())
            o->Caption = row->sign;
        if (row->example.answer)
            w.txtAnswer.Text = row->example.answer;
    }

    for (PracticeWindow* w : windows) {
        w->CmdPlay.Visible = true;
        w->CmdPlay.Enabled = true;
        w->cmdNext.Visible = false;
        w->cmdNext.Enabled = false;
        w->txtAnswer.Enabled = false;
        w->CmdPlay.setDefault(true);
    }

    p.set.questionNumber = 0;
    p.set.setSeconds = 0;
}

}  // namespace pelorin
