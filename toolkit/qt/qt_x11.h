// The face's dealings with an X window manager, in one place: the frame hints and the owner written on
// a window, the state the manager holds a window in and the state asked of it, the watch of what the
// manager changes, what the server says of a window the manager maps, withdraws or brings back from an
// icon (each step itself is followed per window by ManagedWindow), and where the keyboard goes. The X
// server is read on Qt's own connection; the atoms are looked up once. Nothing here waits for the
// manager: every request is sent and the watch reports what comes of it. Where the window system is not
// X11 (or the face was built without xcb) there is no manager to deal with: the keyboard is Qt's to
// place, and every other call does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <Qt>
#include <QtGui/qwindowdefs.h>

#include "toolkit/qt/qt_frame_hints.h"

class QWidget;

namespace tk::qt {

// Handles what the window system has sent the program until now, running no timer. On X that is every
// event the server sent before the call: Qt reads the server on a thread of its own, and a pass of the
// event loop handles only what that thread has read, so a message the program sends itself through the
// server, to its own native window `window`, is waited for (half a second at most); all that came
// before it has been handled when it comes. Elsewhere, or with no native window, what is pending.
void takeInWindowSystemEvents(WId window);

class XWindowManager {
public:
    // The window the keyboard belongs to, as the program has it, given the top-level window that has
    // it now (nullptr: none of the program's shown windows) and the window put on screen or asked to
    // the front just now, if any; nullptr where no window of the program's should take it.
    using KeyboardWindow = std::function<QWidget*(QWidget* holding, QWidget* broughtForward)>;
    // From now on, as long as this lives: `stateChanged` is called, from the event loop, with each
    // native window the window manager maps, unmaps or changes the state of (WM_STATE, _NET_WM_STATE),
    // and with 0 when its list of the windows it manages changes (any of them may have left it): Qt
    // reads a state as it is when it gets to the change, and so misses a state that changed and came
    // back in between (made an icon again right after it came back, restored and maximised again).
    // And the keyboard is placed (see placeKeyboard) again whenever the manager changes what it may
    // depend on: a window's state, a window mapped or unmapped, the keyboard moved, another window made
    // active, Qt's focus window changed. A key the server sends to a window behind a modal one goes to
    // the modal window.
    XWindowManager(std::function<void(WId)> stateChanged, KeyboardWindow keyboardWindow);
    ~XWindowManager();
    XWindowManager(const XWindowManager&) = delete;
    XWindowManager& operator=(const XWindowManager&) = delete;

    // Writes the hints on the widget's native window. Qt writes its own from the window flags, but a
    // window with no frame button at all gets every function from it, and a fixed window the resize
    // function: window managers then draw buttons the design does not give.
    void writeFrameHints(QWidget& widget, const FrameHints& hints);
    // Tells the window manager which window `widget` stands over (WM_TRANSIENT_FOR): Qt tells it only
    // for windows of a dialog's kind.
    void writeOwner(QWidget& widget, const QWidget* owner);

    // Where the widget's native window stands, as the X server says: on screen (mapped), an icon the
    // manager holds, or gone: unmapped, and its WM_STATE withdrawn or gone, or the manager dropped it
    // from its list of clients (some managers, fluxbox, leave WM_STATE on a window they withdrew from
    // an icon). A window whose map the manager has not taken yet is gone too: only what came before
    // tells the two apart. Where there is no manager to ask, or the widget has no native window, a
    // window is on screen.
    enum class Standing { OnScreen, Icon, Gone };
    Standing standing(const QWidget& widget) const;
    // Whether the manager holds the window maximised (_NET_WM_STATE); where there is no manager to ask,
    // it does.
    bool maximised(const QWidget& widget) const;

    // Asks the manager to put the window on screen (ICCCM: a map request), as Qt does when it shows
    // it; a window that is mapped already is left as it is. Brings back an icon too.
    void askToMap(const QWidget& widget);
    // Withdraws the window (ICCCM: unmapped, with the notice the manager hears of it from), as Qt does
    // when it hides it; for an icon too, which is unmapped already.
    void withdraw(const QWidget& widget);

    // Asks the window manager to hold the widget's window, once it is on screen, in `state` (EWMH,
    // ICCCM), as Qt asks it for a window state it takes for a change: Qt compares with the state it
    // last asked for, which the manager may have changed since without Qt seeing it (maximised and
    // restored again before Qt read the state), and then asks nothing.
    void askState(const QWidget& widget, Qt::WindowState state);
    // The state the window manager holds the widget's window in: minimised (an icon), maximised or
    // normal; nothing where the window is not shown.
    std::optional<Qt::WindowState> stateOnServer(const QWidget& widget) const;

    // The one rule for the keyboard: it goes to the window `keyboardWindow` names, once that window is
    // on screen (a window the user made an icon stays one). The window manager is asked to activate
    // it, and where the keyboard is the program's now, or nobody's, it is moved there directly, as a
    // client with the keyboard may among its own windows (ICCCM): some managers (xfwm4) refuse an
    // activation they take for one stolen. Never from another program's window. Where the keyboard
    // stays, Qt takes the window that has it on the server for its active one, with the focus mark:
    // Qt takes a window given the keyboard back for active only when it had taken another for its
    // focus window in between. `broughtForward`: a window the program puts on screen or asks to the
    // front just now; where the rule gives it the keyboard, the manager is asked to activate it (Qt asks
    // once it has mapped it), and the keyboard is not moved under the manager.
    void placeKeyboard(QWidget* broughtForward = nullptr);

private:
    struct Server;
    KeyboardWindow keyboardWindow_;
    std::unique_ptr<Server> server_;  // none where the window system is not X11
};

}  // namespace tk::qt
