// The frame a window manager draws around a window: the buttons and functions its design gives, as
// the Motif hints window managers read, and the Qt window flags that say the same; and waits for the
// window manager to finish mapping or withdrawing a window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <Qt>
#include <QtGui/qwindowdefs.h>

#include "toolkit/window.h"

class QObject;
class QWidget;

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

// Writes the hints on the widget's native window where the window system is X11. Qt writes its own
// from the window flags, but a window with no frame button at all gets every function from it, and a
// fixed window the resize function: window managers then draw buttons the design does not give.
void applyFrameHints(QWidget& widget, const FrameHints& hints);

// Tells the window manager, where the window system is X11, which window `widget` stands over
// (WM_TRANSIENT_FOR): Qt tells it only for windows of a dialog's kind.
void applyOwner(QWidget& widget, const QWidget* owner);

// What a window manager is asked to do with a top-level window: show it, hide it, or bring it back
// from an icon.
enum class WindowManagerStep { Map, Withdraw, Restore };
// Waits, for a second at most, until the window manager has done the step on the widget's native
// window, as the X server tells: mapped it (maximised, if the widget is) or made it an icon, withdrawn
// it, or brought it back from an icon (asked again where the request came while the manager was still
// making it an icon, and shown anew where the manager will not bring it back). Where the window system
// is not X11, or the widget has no native window, there is nothing to wait for.
void awaitWindowManager(const QWidget& widget, WindowManagerStep step);

// The state the window manager holds the widget's window in, as the X server tells: minimised (an
// icon), maximised or normal; nothing where the window system is not X11 or the window is not shown.
std::optional<Qt::WindowState> stateOnServer(const QWidget& widget);
// Calls `stateChanged` with each native window whose state (WM_STATE, _NET_WM_STATE) the window
// manager changes, and `keyboardMoved` whenever the keyboard focus moves on the server, as long as
// `owner` lives: Qt reads a state as it is when it gets to the change, and so misses a state that
// changed and came back in between (made an icon again right after it came back, restored and
// maximised again); and it takes a window given the keyboard back for active only when it had taken
// another for its focus window in between. Nothing where the window system is not X11.
void watchWindowManager(QObject& owner, std::function<void(WId)> stateChanged, std::function<void()> keyboardMoved);
// Gives the keyboard to `to`, a shown window of the program's: asks the window manager to activate it,
// and where the window system is X11 and the keyboard is the program's now, or nobody's, moves it there
// itself, as a client with the keyboard may among its own windows (ICCCM): some managers (xfwm4)
// refuse an activation they take for one stolen. A window the user made an icon stays one.
void passKeyboard(QWidget& to);
// The native window that has the keyboard, as the X server tells; nothing where the window system is
// not X11.
std::optional<WId> keyboardOnServer();

}  // namespace tk::qt
