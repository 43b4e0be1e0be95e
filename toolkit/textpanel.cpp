#include "toolkit/textpanel.h"

#include <exception>

namespace tk {

void increaseFontSize(Control& text)
{
    if (text.font.size <= 80) {
        text.font.size += 4;
    }
}

void decreaseFontSize(Control& text)
{
    if (text.font.size >= 10) {
        text.font.size -= 4;
    }
}

void fitTextPanel(Window& window, Control& text, Control& toolbar)
{
    // Any error ends the fitting quietly, and what was set before it stays: a window too low for the
    // box refuses its negative height, the first step, so nothing changes.
    try {
        // 650, not the strip's 720: the sheets were designed so, and the few twips cut off at the
        // bottom hide nothing but the box's lower edge.
        text.Height = window.ScaleHeight() - 650;
        text.Width = window.ScaleWidth();
        toolbar.Width = window.ScaleWidth();
    } catch (const std::exception&) {
    }
}

}  // namespace tk
