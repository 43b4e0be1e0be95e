// A window's own scroll bars, the horizontal and vertical bars of its frame (not scroll-bar controls).
//
// Each bar keeps the window system's record {min, max, page, pos, trackPos} and clamps it as the
// window system does: the page lies in [0, max - min + 1] and the position in
// [min, max - max(page - 1, 0)], so a page click can reach the last position the page allows. The bars
// start at all zeros and hidden; a visible bar takes room from the window's inner size.
//
// The bars never move by themselves: a user's scroll request goes to the attached handler (the owner
// decides the new position and writes it). A face passes the user's requests in through
// Program::userScroll and shows the bars as the records say.
#pragma once

#include <array>
#include <functional>

namespace tk {

class Window;

enum class ScrollBar { Horizontal = 0, Vertical = 1 };

// The parts of a scroll record that a read or write concerns.
namespace scrollmask {
constexpr unsigned Range = 1;
constexpr unsigned Page = 2;
constexpr unsigned Pos = 4;
constexpr unsigned TrackPos = 16;
constexpr unsigned All = 23;
}  // namespace scrollmask

struct ScrollInfo {
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
    bool operator==(const ScrollInfo&) const = default;
};

// The user's requests, with the codes the owners are written in.
enum class ScrollRequest {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndScroll = 8,
};

class WindowScrollBars {
public:
    using Handler = std::function<void(ScrollBar bar, int requestCode)>;

    explicit WindowScrollBars(Window& window) : window_(window) {}

    ScrollInfo get(ScrollBar bar, unsigned mask) const;
    // Writes the members the mask names, then clamps the record.
    void set(ScrollBar bar, const ScrollInfo& info, unsigned mask);

    // Shows or hides a bar; the range and position stay. The window's inner size changes, and a
    // shown window gets its resize event.
    void show(ScrollBar bar, bool visible);
    bool shown(ScrollBar bar) const { return state(bar).shown; }
    void enableArrows(ScrollBar bar, bool enabled) { state(bar).arrowsEnabled = enabled; }
    bool arrowsEnabled(ScrollBar bar) const { return state(bar).arrowsEnabled; }

    // The thickness a shown bar takes from the inner size, in twips.
    float thickness() const;

    // Only one owner at a time; detach stops the requests.
    void attach(Handler handler) { handler_ = std::move(handler); }
    void detach() { handler_ = nullptr; }
    bool attached() const { return bool(handler_); }

    // A user's request: the track position is taken first (a thumb drag), then the owner is told.
    // Returns whether an owner took it.
    bool request(ScrollBar bar, int requestCode, int trackPos);

    // Back to the start state (hidden, zeros, no owner), without any event: a window's load and
    // unload.
    void reset();

private:
    struct BarState {
        ScrollInfo info;
        bool shown = false;
        bool arrowsEnabled = true;
    };
    BarState& state(ScrollBar bar) { return bars_[bar == ScrollBar::Vertical ? 1 : 0]; }
    const BarState& state(ScrollBar bar) const { return bars_[bar == ScrollBar::Vertical ? 1 : 0]; }
    static void clamp(ScrollInfo& info);

    Window& window_;
    std::array<BarState, 2> bars_{};
    Handler handler_;
};

}  // namespace tk
