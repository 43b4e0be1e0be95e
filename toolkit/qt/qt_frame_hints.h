// The frame a window manager draws around a window: the buttons and functions its design gives, as
// the Motif hints window managers read, and the Qt window flags that say the same. The hints are
// written on the window by the X layer (qt_x11.h).
#pragma once

#include <cstdint>

#include <Qt>

#include "toolkit/window.h"

namespace tk::qt {

namespace motif {
inline constexpr std::uint32_t hasFunctions = 1, hasDecorations = 2;
// Functions
inline constexpr std::uint32_t resize = 2, move = 4, minimize = 8, maximize = 16, close = 32;
// Decorations
inline constexpr std::uint32_t border = 2, resizeHandle = 4, title = 8, menu = 16, minimizeButton = 32,
                               maximizeButton = 64;
}  // namespace motif

struct FrameHints {
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    bool operator==(const FrameHints&) const = default;
};

// Whether the window's size is its design's alone (the user cannot resize it).
bool fixedBorder(tk::BorderStyle style);
// Whether the window has a caption bar at all.
bool hasCaptionBar(const tk::Window& window);
// Whether the window's border is drawn by the face, inside the window, rather than by the window
// manager: a window with a border and no caption bar, which the manager shows with no frame.
bool drawsOwnBorder(const tk::Window& window);

FrameHints frameHints(const tk::Window& window);
Qt::WindowFlags frameFlags(const tk::Window& window);

}  // namespace tk::qt
