/*
 * Holds each scroll bar's ScrollInfo and shown flag for one window, and passes scroll requests to
 * a single handler. set and request clamp what they store, so the page never exceeds the range and
 * the positions stay within it; get copies only the fields the mask names. Showing or hiding a bar
 * hands the window's old scale size to sizeChanged.
 */
#include "toolkit/scrollbars.h"

#include <algorithm>

#include "toolkit/program.h"
#include "toolkit/window.h"

namespace tk {

namespace {
constexpr float barPixels = 17;  // the usual desktop's scroll-bar width
}

ScrollInfo WindowScrollBars::get(ScrollBar bar, unsigned mask) const
{
    const ScrollInfo& s = state(bar).info;
    ScrollInfo out;
    if (mask & scrollmask::Range) {
        out.nMin = s.nMin;
        out.nMax = s.nMax;
    }
    if (mask & scrollmask::Page)
        out.nPage = s.nPage;
    if (mask & scrollmask::Pos)
        out.nPos = s.nPos;
    if (mask & scrollmask::TrackPos)
        out.nTrackPos = s.nTrackPos;
    return out;
}

void WindowScrollBars::set(ScrollBar bar, const ScrollInfo& info, unsigned mask)
{
    ScrollInfo& s = state(bar).info;
    if (mask & scrollmask::Range) {
        s.nMin = info.nMin;
        s.nMax = info.nMax;
    }
    if (mask & scrollmask::Page)
        s.nPage = info.nPage;
    if (mask & scrollmask::Pos)
        s.nPos = info.nPos;
    clamp(s);
}

void WindowScrollBars::clamp(ScrollInfo& s)
{
    // Computed in 64 bits: a range as wide as int allows must not overflow.
    const long long span = std::max(0LL, (long long)s.nMax - s.nMin + 1);
    if ((long long)s.nPage > span)
        s.nPage = unsigned(span);
    // Example: nMin 0, nMax 99 and nPage 10 give highest 90, the last position that still shows a
    // full page; with nPage 0, highest is nMax.
    const long long highest = std::max<long long>(s.nMin, (long long)s.nMax - std::max(0LL, (long long)s.nPage - 1));
    s.nPos = int(std::clamp<long long>(s.nPos, s.nMin, highest));
    s.nTrackPos = int(std::clamp<long long>(s.nTrackPos, s.nMin, highest));
}

float WindowScrollBars::thickness() const { return barPixels * window_.program().twipsPerPixel(); }

void WindowScrollBars::show(ScrollBar bar, bool visible)
{
    BarState& b = state(bar);
    if (b.shown == visible)
        return;
    // These are read before the flag flips, so sizeChanged gets the sizes as they were.
    const float oldW = window_.ScaleWidth(), oldH = window_.ScaleHeight();
    b.shown = visible;
    window_.sizeChanged(oldW, oldH);
}

bool WindowScrollBars::request(ScrollBar bar, int requestCode, int trackPos)
{
    if (!handler_)
        return false;
    ScrollInfo& s = state(bar).info;
    s.nTrackPos = trackPos;
    clamp(s);
    // The handler may detach itself (an unload inside it): keep the callable alive for this call.
    Handler handler = handler_;
    handler(bar, requestCode);
    return true;
}

void WindowScrollBars::reset()
{
    // Puts every bar back to its default info and shown flag and drops the handler, so later
    // requests return false.
    bars_ = {};
    handler_ = nullptr;
}

}  // namespace tk
