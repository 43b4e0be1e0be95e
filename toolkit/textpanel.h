// A text box below a toolbar strip, as the results sheets and the counter's number lists show their
// text: the text size buttons and the fitting of box and strip to the window.
#pragma once

#include "toolkit/control.h"
#include "toolkit/window.h"

namespace tk {

// Four points larger, up to a size above 80; nothing happens above 80.
void increaseFontSize(Control& text);
// Four points smaller, down to a size below 10; nothing happens below 10.
void decreaseFontSize(Control& text);

// Gives the text box the window's inner height less 650 twips and the inner width, then the toolbar
// strip the inner width. Any error ends it quietly, leaving what was already set: a window too low for
// the box (inner height below 650) changes nothing.
void fitTextPanel(Window& window, Control& text, Control& toolbar);

}  // namespace tk
