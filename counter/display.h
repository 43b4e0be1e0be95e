// The main window's display: the counters' size, their colours and masks, and the edge the toolbar
// stands along. The font, colour and toolbar buttons work only while no run is going on; the mask
// buttons work during a run too, and so do the pause dialogs' mask buttons, which use the same toggle.
#pragma once

#include <initializer_list>
#include <span>

#include "counter/rondelo.h"

namespace rondelo {

// The main window as the display and the counting change it: the window, its two counters, and the
// Start button, which takes the focus back after each display button.
struct CounterBoard {
    tk::Window& window;
    tk::Label& counter1;  // the top counter
    tk::Label& counter2;  // the bottom counter
    tk::CommandButton& start;
};

// Counter 1 stands this far down at every size; counter 2 stands right under it.
constexpr float counterTop = 800;
// The counters' start size, given by start-up before the main window is first shown.
constexpr float counterFontSize = 104;
constexpr float counterHeight = 2280;

// Both counters at their start size, counter 2 right under counter 1.
void startCounterSize(CounterBoard board);
// Both counters one step larger (+1) or smaller (-1), text and label together, within the limits.
void stepCounterSize(CounterBoard board, int direction);
// The counters' text colour, or the window's and the counters' background, from the colour chooser.
void recolour(CounterBoard board, bool background);

// A counter label is masked exactly when its background colour equals its text colour; the toggle
// hides its number behind a block of that colour or shows it again on the window's background.
void togglemask(CounterBoard board, tk::Label& counter);
// Toggles each counter in turn, then hands the focus to Start.
void toggleMasks(CounterBoard board, std::initializer_list<tk::Label*> counters);

// A toolbar button and its slot: its offset along the panel is toolButtonSize times the slot.
struct ToolbarSlot {
    tk::CommandButton* button;
    int slot;
};
// The edge after `edge` in Move Toolbar's round; from no edge, the top.
ToolbarEdge nextToolbarEdge(ToolbarEdge edge);
// Docks the toolbar panel along the edge with its buttons in their slots.
void placeToolbar(tk::PictureBox& panel, std::span<const ToolbarSlot> slots, ToolbarEdge edge);

}  // namespace rondelo
