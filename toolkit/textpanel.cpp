#include "toolkit/textpanel.h"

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
    // 650, not the strip's 720: the sheets were designed so, and the few twips cut off at the bottom
    // hide nothing but the box's lower edge.
    const float height = window.ScaleHeight() - 650;
    if (height < 0)
        return;
    text.Height = height;
    text.Width = window.ScaleWidth();
    toolbar.Width = window.ScaleWidth();
}

}  // namespace tk
