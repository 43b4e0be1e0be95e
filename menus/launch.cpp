#include "menus/curriculum.h"
#include "practice/practice_window.h"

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
    const ObjectiveRow* objective = findObjective(row.kind);
    s.missingNumberLayout = objective && objective->missingNumberLayout;
}

PracticeWindow& startobjective(Pelorin& p, const CurriculumEntry& row, const std::string& caption)
{
    writesettings(p.settings, row);
    p.settings.objectiveCaption = caption;
    // The settings are in place before the practice window shows: its first resize lays the
    // question row out from the layout flag. Every row's kind is in the catalogue; should one ever
    // not be, the first window still opens, and its Back button leads back to the page.
    const ObjectiveRow* objective = findObjective(row.kind);
    PracticeWindow& practice = practiceWindow(p, objective ? objective->window : PracticeWindowId::Form1);
    practice.Show();
    practice.setEnabled(true);
    setupobjective(p);
    return practice;
}

void launchobjective(Pelorin& p, const CurriculumEntry& row, tk::Control& clickedLabel)
{
    clickedLabel.ForeColor = visited;
    // The page takes input again when the practice (or the results sheet it leads to) is gone,
    // whichever way it goes.
    startobjective(p, row, clickedLabel.Caption).keepDisabled(clickedLabel.window());
}

}  // namespace pelorin
