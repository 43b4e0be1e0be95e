#include "menus/curriculum.h"
#include "practice/practicewindow.h"

namespace pelorin {

namespace {
constexpr tk::Colour visited = 0x00FFFFFF;

void assign(std::int16_t& member, const Cell& cell)
{
    if (cell)
        member = *cell;
}
}  // namespace

void writesettings(PracticeSettings& s, const CurriculumEntry& row)
{
    assign(s.firstNumberMin, row.first.min);
    assign(s.firstNumberMax, row.first.max);
    assign(s.secondNumberMin, row.second.min);
    assign(s.secondNumberMax, row.second.max);
    assign(s.thirdNumberMin, row.third.min);
    assign(s.thirdNumberMax, row.third.max);
    assign(s.fourthNumberMin, row.fourth.min);
    assign(s.fourthNumberMax, row.fourth.max);
    assign(s.maxAnswer, row.maxAnswer);
    assign(s.answerBound, row.answerBound);
    if (row.scaleFactor)
        s.scaleFactor = *row.scaleFactor;
    assign(s.secondScaleFactor, row.secondScaleFactor);
    s.objectiveNumber = row.kind;
    s.missingNumberLayout = row.layout == Layout::missing ? "True" : "False";
}

void launchobjective(Pelorin& p, const CurriculumEntry& row, tk::Control& clickedLabel)
{
    clickedLabel.ForeColor = visited;
    writesettings(p.settings, row);
    p.settings.objectiveCaption = clickedLabel.Caption;
    // The settings are in place before the practice window shows: its first resize lays the
    // question row out from the layout flag.
    clickedLabel.window().setEnabled(false);
    PracticeWindow& practice = practiceWindow(p, row.window);
    practice.Show();
    practice.setEnabled(true);
    setupobjective(p);
}

}  // namespace pelorin
