// A small object model over a window's own two scroll bars: per bar a minimum, maximum, value, small
// and large change, visibility and enabled state, and the events Scroll and Change, raised when the
// value moves. The year-menu pages are its only users.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "toolkit/scrollbars.h"
#include "toolkit/window.h"

namespace pelorin {

class cScrollBars {
public:
    enum eBar { efsHorizontal = 0, efsVertical = 1 };
    enum eOrientation { efsoHorizontal = 0, efsoVertical = 1, efsoBoth = 2 };
    enum eStyle { efsRegular = 0, efsEncarta = 1, efsFlat = 2 };

    cScrollBars() = default;
    ~cScrollBars() { detachWindow(); }
    cScrollBars(const cScrollBars&) = delete;
    cScrollBars& operator=(const cScrollBars&) = delete;

    // Attaches to the window, releasing an earlier one.
    void Create(tk::Window& window);
    void detachWindow();
    bool attached() const { return window_ != nullptr; }

    bool Visible(eBar bar) const { return visible_[bar]; }
    void setVisible(eBar bar, bool state);
    eOrientation Orientation() const { return orientation_; }
    void setOrientation(eOrientation orientation);
    eStyle Style() const { return style_; }
    void setStyle(eStyle style);
    std::int32_t SmallChange(eBar bar) const { return smallChange_[bar]; }
    bool Enabled(eBar bar) const { return enabled_[bar]; }
    void setEnabled(eBar bar, bool enabled);

    std::int32_t Min(eBar bar) const;
    std::int32_t Max(eBar bar) const;
    std::int32_t Value(eBar bar) const;
    std::int32_t LargeChange(eBar bar) const;
    void setMax(eBar bar, std::int32_t value);
    void setValue(eBar bar, std::int32_t value);
    void setLargeChange(eBar bar, std::int32_t value);
    bool CanBeFlat() const { return !flatUnavailable_; }

    // The events, each given the bar by reference.
    std::function<void(std::int32_t& bar)> Scroll;
    std::function<void(std::int32_t& bar)> Change;

    // A user's request on a bar (request codes 0 to 8); always answers 0.
    long WindowProc(eBar bar, int requestCode);

private:
    enum class Kind { Scroll, Change };
    void initialiseFlatBars();
    void attachWindow();
    void applyOrientation();
    tk::ScrollInfo readBarInfo(eBar bar, unsigned mask) const;
    void writeBarInfo(eBar bar, const tk::ScrollInfo& info, unsigned mask);
    void raiseBarEvent(eBar bar, Kind kind);
    static tk::ScrollBar toolkitBar(eBar bar) { return bar == efsVertical ? tk::ScrollBar::Vertical : tk::ScrollBar::Horizontal; }

    tk::Window* window_ = nullptr;
    bool flatUnavailable_ = false;
    eOrientation orientation_ = efsoBoth;
    eStyle style_ = efsRegular;
    std::array<std::int32_t, 2> smallChange_{1, 1};
    std::array<bool, 2> enabled_{false, false};
    std::array<bool, 2> visible_{false, false};
    std::array<std::int32_t, 2> lastReportedValue_{0, 0};
};

}  // namespace pelorin
