/*
 * Copies a window's outer rectangle to and from a placement, converting to the placement's twips
 * type; both kinds are instantiated here once.
 */
#include "toolkit/placement.h"

#include <cmath>
#include <type_traits>

namespace tk {

namespace {

template <class Twips>
Twips twips(float v)
{
    // Under the default rounding mode, whole twips round to nearest with halves to even: 1500.5
    // becomes 1500.
    if constexpr (std::is_integral_v<Twips>)
        return Twips(std::nearbyint(double(v)));
    else
        return v;
}

}  // namespace

template <class Twips>
BasicPlacement<Twips> BasicPlacement<Twips>::inside(const Window& owner)
{
    // In field order width, height, top, left: an owner 6000 wide at left 100 gives width 5200 and
    // left 500.
    return {twips<Twips>(owner.Width() - 800), twips<Twips>(owner.Height() - 400), twips<Twips>(owner.Top() + 200),
            twips<Twips>(owner.Left() + 400)};
}

template <class Twips>
void BasicPlacement<Twips>::remember(const Window& window)
{
    width = twips<Twips>(window.Width());
    height = twips<Twips>(window.Height());
    top = twips<Twips>(window.Top());
    left = twips<Twips>(window.Left());
}

template <class Twips>
void BasicPlacement<Twips>::apply(Window& window) const
{
    window.Move(float(left), float(top), float(width), float(height));
}

template struct BasicPlacement<float>;
template struct BasicPlacement<std::int32_t>;

}  // namespace tk
