// Where the next window of a kind opens (outer rectangle, twips): the first of the program run just
// inside the window it opens over, each later one where the last was when it was unloaded.
#pragma once

#include "toolkit/window.h"

namespace tk {

struct Placement {
    float width = 0, height = 0, top = 0, left = 0;
    bool set = false;  // a place has been taken: the next window opens there

    // The rectangle 400 twips in from the owner's left and right edges and 200 from its top and bottom.
    static Placement inside(const Window& owner);
    // Unless a place is set already, takes the rectangle inside the window `owner()` gives, asking
    // for that window only then; from then on a place is set. True when it took it.
    template <class GetOwner>
    bool placeFirstInside(GetOwner&& owner)
    {
        if (set)
            return false;
        *this = inside(owner());
        set = true;
        return true;
    }
    // Keeps where the window stands now, for the next one.
    void remember(const Window& window);
    // Moves the window to the place.
    void apply(Window& window) const;
};

}  // namespace tk
