// The practice windows' display choices: background and text colours shared by all three windows,
// the font size of one window's question area, and re-centring when a window changes size. The set
// flow disables the four display buttons while a set runs, so these only ever see a window between
// sets; a resize comes at any time.
#pragma once

#include "program/pelorin.h"

namespace pelorin {

class PracticeWindow;

// The colour buttons: the chooser's colour for the background or the text of all three windows,
// the clicked one first. Cancel, or a chooser that fails, leaves the colours as they are.
void recolour(Pelorin& p, PracticeWindow& w, bool background);
// The font buttons: one step larger or smaller for the question area and the lines below it, unless
// the window is at its largest or smallest.
void largerFont(Pelorin& p, PracticeWindow& w);
void smallerFont(Pelorin& p, PracticeWindow& w);
// A new size: the toolbar strip and the lines take the inner width, the question row is centred again.
void fitToWidth(Pelorin& p, PracticeWindow& w);

}  // namespace pelorin
