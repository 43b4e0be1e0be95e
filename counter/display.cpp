#include "counter/display.h"

#include <optional>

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

void startCounterSize(CounterBoard board)
{
    for (tk::Label* counter : {&board.counter1, &board.counter2}) {
        counter->Height = counterHeight;
        counter->font.size = counterFontSize;
    }
    board.counter1.Top = counterTop;
    board.counter2.Top = counterTop + counterHeight;
}

void stepCounterSize(CounterBoard board, int direction)
{
    board.start.SetFocus();
    const float size = board.counter1.font.size;
    if ((direction > 0 && size > largestToGrow) || (direction < 0 && size < smallestToShrink))
        return;
    for (tk::Label* counter : {&board.counter1, &board.counter2}) {
        counter->font.size += fontStep * float(direction);
        counter->Height += heightStep * float(direction);
    }
    board.counter2.Top = board.counter1.Height + counterTop;
    board.start.SetFocus();
}

void recolour(CounterBoard board, bool background)
{
    // Cancel and every failure of the chooser leave the colours as they are.
    try {
        const std::optional<tk::Colour> chosen = board.window.program().colourDialog().chooseColour();
        if (chosen && background) {
            board.window.BackColor = *chosen;
            board.counter1.BackColor = *chosen;
            board.counter2.BackColor = *chosen;
        } else if (chosen) {
            board.counter1.ForeColor = *chosen;
            board.counter2.ForeColor = *chosen;
        }
    } catch (const tk::ColourDialogError&) {
    }
    board.start.SetFocus();
}

void togglemask(CounterBoard board, tk::Label& counter)
{
    counter.BackColor = counter.BackColor == counter.ForeColor ? board.window.BackColor : counter.ForeColor;
}

void toggleMasks(CounterBoard board, std::initializer_list<tk::Label*> counters)
{
    for (tk::Label* counter : counters)
        togglemask(board, *counter);
    // While idle the focus goes back to Start, so that Enter starts a count; during a run Start is
    // disabled and cannot take it, and the focus stays on the mask button.
    board.start.SetFocus();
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

void placeToolbar(tk::PictureBox& panel, std::span<const ToolbarSlot> slots, ToolbarEdge edge)
{
    // The slots run along the panel: across it at the top, down it at either side. Hidden buttons
    // are placed like the others; the counters stay where they are, under the panel where it meets them.
    const bool across = edge == ToolbarEdge::Top;
    panel.dock(across ? tk::Align::Top : edge == ToolbarEdge::Right ? tk::Align::Right : tk::Align::Left,
               toolbarThickness);
    for (const ToolbarSlot& s : slots) {
        const float offset = toolButtonSize * float(s.slot);
        s.button->Left = across ? offset : 0;
        s.button->Top = across ? 0 : offset;
    }
}

}  // namespace rondelo
