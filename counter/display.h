// The main window's display: the counters' size, their colours and masks, and the edge the toolbar
// stands along. The font, colour and toolbar buttons work only while no run is going on; the mask
// buttons work during a run too, and so do the pause dialogs' mask buttons, which use the same toggle.
#pragma once

#include <initializer_list>

#include "counter/rondelo.h"

namespace rondelo {

class frmMain;

// Both counters at their start size, counter 2 right under counter 1.
void startCounterSize(frmMain& main);
// Both counters one step larger (+1) or smaller (-1), text and label together, within the limits.
void stepCounterSize(frmMain& main, int direction);
// The counters' text colour, or the window's and the counters' background, from the colour chooser.
void recolour(frmMain& main, bool background);

// A counter label is masked exactly when its background colour equals its text colour; the toggle
// hides its number behind a block of that colour or shows it again on the window's background.
void togglemask(frmMain& main, tk::Label& counter);
// Toggles each counter in turn, then hands the focus to Start.
void toggleMasks(frmMain& main, std::initializer_list<tk::Label*> counters);
// The one-counter set of mask buttons, or the two-counter set; the other set is hidden and disabled.
void showMaskSet(frmMain& main, bool twoCounters);

// The edge after `edge` in Move Toolbar's round; from no edge, the top.
ToolbarEdge nextToolbarEdge(ToolbarEdge edge);
// Docks the toolbar along the edge with its buttons in their slots.
void placeToolbar(frmMain& main, ToolbarEdge edge);

}  // namespace rondelo
