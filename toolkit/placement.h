// Where the next window of a kind opens (outer rectangle, twips): the first of the program run just
// inside the window it opens over, each later one where the last was when it was unloaded.
#pragma once

#include <cstdint>

#include "toolkit/window.h"

namespace tk {

// Twips is float, or a whole number type for a placement kept in whole twips: the window's figures
// are then rounded to the nearest whole number, halves to the even one.
template <class Twips>
struct BasicPlacement {
    Twips width{}, height{}, top{}, left{};
    bool set = false;  // a place has been taken: the next window opens there

    // The rectangle 400 twips in from the owner's left and right edges and 200 from its top and bottom.
    static BasicPlacement inside(const Window& owner);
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

using Placement = BasicPlacement<float>;

extern template struct BasicPlacement<float>;
extern template struct BasicPlacement<std::int32_t>;

}  // namespace tk
