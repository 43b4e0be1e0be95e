#include "counter/display.h"

#include <optional>

#include "counter/frmMain.h"

namespace rondelo {

namespace {
// A click of the size buttons moves the text 12 points and the label 240 twips; Increase stops
// above the ceiling, Decrease below the floor.
constexpr float fontStep = 12;
constexpr float heightStep = 240;
constexpr float largestToGrow = 360;
constexpr float smallestToShrink = 50;
constexpr float toolbarThickness = 655;
}  // namespace

void startCounterSize(frmMain& main)
{
    for (tk::Label* counter : {&main.lblCounter1, &main.lblCounter2}) {
        counter->Height = frmMain::counterHeight;
        counter->font.size = frmMain::counterFontSize;
    }
    main.lblCounter1.Top = frmMain::counterTop;
    main.lblCounter2.Top = frmMain::counterTop + frmMain::counterHeight;
}

void stepCounterSize(frmMain& main, int direction)
{
    main.cmdStart.SetFocus();
    const float size = main.lblCounter1.font.size;
    if ((direction > 0 && size > largestToGrow) || (direction < 0 && size < smallestToShrink))
        return;
    for (tk::Label* counter : {&main.lblCounter1, &main.lblCounter2}) {
        counter->font.size += fontStep * float(direction);
        counter->Height += heightStep * float(direction);
    }
    main.lblCounter2.Top = main.lblCounter1.Height + frmMain::counterTop;
    main.cmdStart.SetFocus();
}

void recolour(frmMain& main, bool background)
{
    // Cancel and every failure of the chooser leave the colours as they are.
    try {
        const std::optional<tk::Colour> chosen = main.program().colourDialog().chooseColour();
        if (chosen && background) {
            main.BackColor = *chosen;
            main.lblCounter1.BackColor = *chosen;
            main.lblCounter2.BackColor = *chosen;
        } else if (chosen) {
            main.lblCounter1.ForeColor = *chosen;
            main.lblCounter2.ForeColor = *chosen;
        }
    } catch (const tk::ColourDialogError&) {
    }
    main.cmdStart.SetFocus();
}

void togglemask(frmMain& main, tk::Label& counter)
{
    counter.BackColor = counter.BackColor == counter.ForeColor ? main.BackColor : counter.ForeColor;
}

void toggleMasks(frmMain& main, std::initializer_list<tk::Label*> counters)
{
    for (tk::Label* counter : counters)
        togglemask(main, *counter);
    // While idle the focus goes back to Start, so that Enter starts a count; during a run Start is
    // disabled and cannot take it, and the focus stays on the mask button.
    main.cmdStart.SetFocus();
}

void showMaskSet(frmMain& main, bool twoCounters)
{
    for (tk::CommandButton* b : {&main.cmdMaskBoth, &main.cmdMaskCounter1, &main.cmdMaskCounter2}) {
        b->Visible = twoCounters;
        b->Enabled = twoCounters;
    }
    main.cmdMaskC1.Visible = !twoCounters;
    main.cmdMaskC1.Enabled = !twoCounters;
}

ToolbarEdge nextToolbarEdge(ToolbarEdge edge)
{
    switch (edge) {
    case ToolbarEdge::Top:
        return ToolbarEdge::Right;
    case ToolbarEdge::Right:
        return ToolbarEdge::Left;
    case ToolbarEdge::Left:
        break;
    }
    return ToolbarEdge::Top;
}

void placeToolbar(frmMain& main, ToolbarEdge edge)
{
    // The slots run along the panel: across it at the top, down it at either side. Hidden buttons
    // are placed like the others; the counters stay where they are, under the panel where it meets them.
    const bool across = edge == ToolbarEdge::Top;
    main.Picture1.dock(across ? tk::Align::Top : edge == ToolbarEdge::Right ? tk::Align::Right : tk::Align::Left,
                       toolbarThickness);
    for (const frmMain::ToolbarSlot& s : main.toolbarSlots()) {
        const float offset = frmMain::slotSize * float(s.slot);
        s.button->Left = across ? offset : 0;
        s.button->Top = across ? 0 : offset;
    }
}

}  // namespace rondelo
