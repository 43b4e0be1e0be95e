#include "toolkit/placement.h"

namespace tk {

Placement Placement::inside(const Window& owner)
{
    return {owner.Width() - 800, owner.Height() - 400, owner.Top() + 200, owner.Left() + 400};
}

void Placement::remember(const Window& window)
{
    width = window.Width();
    height = window.Height();
    top = window.Top();
    left = window.Left();
}

void Placement::apply(Window& window) const { window.Move(left, top, width, height); }

}  // namespace tk
