#include "toolkit/printer.h"

#include <cmath>

namespace tk {

float TabStops::next(float x) const
{
    for (float stop : stops)
        if (stop > x)
            return stop;
    const float from = stops.empty() ? 0 : stops.back();
    // A tab always moves on: at a stop already, the line goes to the one after it.
    if (!(interval > 0))
        return x;
    return from + (std::floor((x - from) / interval) + 1) * interval;
}

}  // namespace tk
