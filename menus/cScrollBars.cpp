/*
 * Binds one window's scroll bars to a cScrollBars object and turns bar requests into value changes
 * and Scroll or Change events. Create releases any earlier window, then attaches a callback that
 * sends each request into WindowProc. Getters and setters pass through readBarInfo and
 * writeBarInfo with masks naming the fields used; without a window, writes do nothing and reads
 * return a default ScrollInfo. The toolkit maximum holds Max plus the page, so Max subtracts the
 * page and setMax and setLargeChange add it back. raiseBarEvent fires only when the value differs
 * from the last one reported for that bar.
 */
#include "menus/cScrollBars.h"

namespace pelorin {

namespace mask = tk::scrollmask;

void cScrollBars::Create(tk::Window& window)
{
    // Detaching first stops an earlier window's callback from still reaching this object.
    detachWindow();
    window_ = &window;
    initialiseFlatBars();
    attachWindow();
}

void cScrollBars::initialiseFlatBars()
{
    // This platform offers no flat scroll bars: every bar call takes the plain path, and a style
    // changes nothing.
    flatUnavailable_ = true;
}

void cScrollBars::attachWindow()
{
    if (!window_)
        return;
    // The callback captures this; the destructor detaches it before the object goes away.
    window_->scrollBars().attach([this](tk::ScrollBar bar, int code) {
        WindowProc(bar == tk::ScrollBar::Vertical ? efsVertical : efsHorizontal, code);
    });
}

void cScrollBars::detachWindow()
{
    if (window_)
        window_->scrollBars().detach();
    window_ = nullptr;
}

void cScrollBars::setVisible(eBar bar, bool state)
{
    // The flag is stored even without a window.
    visible_[bar] = state;
    if (window_)
        window_->scrollBars().show(toolkitBar(bar), state);
}

void cScrollBars::setOrientation(eOrientation orientation)
{
    orientation_ = orientation;
    applyOrientation();
}

void cScrollBars::applyOrientation()
{
    if (!window_)
        return;
    window_->scrollBars().show(tk::ScrollBar::Horizontal, orientation_ == efsoHorizontal || orientation_ == efsoBoth);
    window_->scrollBars().show(tk::ScrollBar::Vertical, orientation_ == efsoVertical || orientation_ == efsoBoth);
}

void cScrollBars::setStyle(eStyle style)
{
    // Before Create the style is stored; after Create, initialiseFlatBars has set the flag and
    // styles are ignored.
    if (flatUnavailable_)
        return;
    style_ = style;
}

void cScrollBars::setEnabled(eBar bar, bool enabled)
{
    enabled_[bar] = enabled;
    if (window_)
        window_->scrollBars().enableArrows(toolkitBar(bar), enabled);
}

tk::ScrollInfo cScrollBars::readBarInfo(eBar bar, unsigned m) const
{
    return window_ ? window_->scrollBars().get(toolkitBar(bar), m) : tk::ScrollInfo{};
}

void cScrollBars::writeBarInfo(eBar bar, const tk::ScrollInfo& info, unsigned m)
{
    if (window_)
        window_->scrollBars().set(toolkitBar(bar), info, m);
}

std::int32_t cScrollBars::Min(eBar bar) const { return readBarInfo(bar, mask::Range).nMin; }

std::int32_t cScrollBars::Max(eBar bar) const
{
    const tk::ScrollInfo s = readBarInfo(bar, mask::Range | mask::Page);
    // Example: toolkit maximum 110 with page 10 gives Max 100.
    return s.nMax - std::int32_t(s.nPage);
}

std::int32_t cScrollBars::Value(eBar bar) const { return readBarInfo(bar, mask::Pos).nPos; }

std::int32_t cScrollBars::LargeChange(eBar bar) const { return std::int32_t(readBarInfo(bar, mask::Page).nPage); }

void cScrollBars::setMax(eBar bar, std::int32_t value)
{
    tk::ScrollInfo s;
    // setMax(100) with a page of 10 writes 110; the minimum is re-read so that the range write
    // keeps it.
    s.nMax = value + LargeChange(bar);
    s.nMin = Min(bar);
    writeBarInfo(bar, s, mask::Range);
    raiseBarEvent(bar, Kind::Change);
}

void cScrollBars::setValue(eBar bar, std::int32_t value)
{
    // An unchanged value raises no Change.
    if (value == Value(bar))
        return;
    tk::ScrollInfo s;
    s.nPos = value;
    writeBarInfo(bar, s, mask::Pos);
    raiseBarEvent(bar, Kind::Change);
}

void cScrollBars::setLargeChange(eBar bar, std::int32_t value)
{
    tk::ScrollInfo s = readBarInfo(bar, mask::All);
    // Example: maximum 110 and page 10, then a large change of 20, write maximum 120 and page 20,
    // so Max stays 100.
    s.nMax = s.nMax - std::int32_t(s.nPage) + value;
    s.nPage = unsigned(value < 0 ? 0 : value);
    writeBarInfo(bar, s, mask::Range | mask::Page);
}

void cScrollBars::raiseBarEvent(eBar bar, Kind kind)
{
    const std::int32_t v = Value(bar);
    if (v == lastReportedValue_[bar])
        return;
    // The handler gets a copy of the bar, so a change it makes does not alter bar here.
    std::int32_t reported = bar;
    if (kind == Kind::Scroll) {
        if (Scroll)
            Scroll(reported);
    } else if (Change) {
        Change(reported);
    }
    // Re-read after the handler, which may have moved the value.
    lastReportedValue_[bar] = Value(bar);
}

long cScrollBars::WindowProc(eBar bar, int requestCode)
{
    switch (tk::ScrollRequest(requestCode)) {
    case tk::ScrollRequest::LineUp: {
        // Example: value 0 with small change 1 gives -1, which is clamped to Min.
        const std::int32_t v = Value(bar) - SmallChange(bar);
        setValue(bar, v < Min(bar) ? Min(bar) : v);
        // setValue has already raised Change if the value moved; this call reports only a value
        // different from the last one reported.
        raiseBarEvent(bar, Kind::Change);
        break;
    }
    case tk::ScrollRequest::LineDown: {
        const std::int32_t v = Value(bar) + SmallChange(bar);
        setValue(bar, v > Max(bar) ? Max(bar) : v);
        raiseBarEvent(bar, Kind::Change);
        break;
    }
    case tk::ScrollRequest::PageUp:
        setValue(bar, Value(bar) - LargeChange(bar));
        raiseBarEvent(bar, Kind::Change);
        break;
    case tk::ScrollRequest::PageDown:
        setValue(bar, Value(bar) + LargeChange(bar));
        raiseBarEvent(bar, Kind::Change);
        break;
    case tk::ScrollRequest::ThumbTrack:
        // While the thumb is dragged, its position comes from nTrackPos.
        setValue(bar, readBarInfo(bar, mask::TrackPos).nTrackPos);
        raiseBarEvent(bar, Kind::Scroll);
        break;
    case tk::ScrollRequest::Top:
        setValue(bar, Min(bar));
        raiseBarEvent(bar, Kind::Change);
        break;
    case tk::ScrollRequest::Bottom:
        setValue(bar, Max(bar));
        raiseBarEvent(bar, Kind::Change);
        break;
    case tk::ScrollRequest::EndScroll:
        // The end of a scroll only reports a value not yet reported.
        raiseBarEvent(bar, Kind::Change);
        break;
    default:  // the thumb's release and anything else
        break;
    }
    return 0;
}

}  // namespace pelorin
