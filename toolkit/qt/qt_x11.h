// The face's dealings with an X window manager, in one place: the frame hints and the owner written on
// a window, the state the manager holds a window in and the state asked of it, the watch of what the
// manager changes, whether it has mapped or withdrawn a window, the wait for it to bring one back from
// an icon, and where the keyboard goes. The X server is read on Qt's own connection; the atoms are
// looked up once. Where the window system is not X11 (or the face was built without xcb) there is no
// manager to deal with: the keyboard is Qt's to place, and every other call does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <Qt>
#include <QtGui/qwindowdefs.h>

#include "toolkit/qt/qt_frame_hints.h"

class QWidget;

namespace tk::qt {

// What a window manager does with a top-level window the program shows or hides: put it on screen
// (map it), or take it off (withdraw it).
enum class WindowManagerStep { Map, Withdraw };

// Handles what the window system has sent the program until now, running no timer. On X that is every
// event the server sent before the call: Qt reads the server on a thread of its own, and a pass of the
// event loop handles only what that thread has read, so a message the program sends itself through the
// server, to its own native window `window`, is waited for; all that came before it has been handled
// when it comes. Elsewhere, or with no native window, what is pending.
void takeInWindowSystemEvents(WId window);

class XWindowManager {
public:
    // The window the keyboard belongs to, as the program has it, given the top-level window that has
    // it now (nullptr: none of the program's shown windows); nullptr where no window of the program's
    // should take it.
    using KeyboardWindow = std::function<QWidget*(QWidget* holding)>;
    // From now on, as long as this lives: `stateChanged` is called with each native window the window
    // manager maps, unmaps or changes the state of (WM_STATE, _NET_WM_STATE): Qt reads a state as it is when it gets to
    // the change, and so misses a state that changed and came back in between (made an icon again
    // right after it came back, restored and maximised again). And the keyboard is placed (see
    // placeKeyboard) again whenever the manager changes what it may depend on: a window's state, a
    // window mapped or unmapped, the keyboard moved, another window made active.
    //
    // `wait` handles the window system's events, with the user's input held and none of the program's
    // handlers run, until `done` holds or `ms` have passed: the waits for the manager are made of it.
    using Wait = std::function<void(const std::function<bool()>& done, int ms)>;
    XWindowManager(std::function<void(WId)> stateChanged, KeyboardWindow keyboardWindow, Wait wait);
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

    // Whether the window manager has done the step on the widget's native window, as the X server
    // tells: mapped it (maximised, where it is shown so) or made it an icon; withdrawn it. Where there is
    // no manager to ask, or the widget has no native window, it has. The watch (see the constructor)
    // tells of each change that may have done it.
    bool hasDone(const QWidget& widget, WindowManagerStep step, bool maximised = false) const;
    // Brings the widget's window back from an icon, and waits, for a second at most, until the manager
    // has done it (asked again where the request came while the manager was still making it an icon,
    // and shown anew where the manager will not bring it back). Waited for through `wait`: the
    // program's windows are painted meanwhile, and the manager's events that say the step is done end
    // it; what the manager changes meanwhile (states, the keyboard), and the steps put off with
    // afterWaits, are taken in once the wait is over.
    void restoreFromIcon(const QWidget& widget);
    // Runs `step` from the event loop, once no wait for the manager runs, as long as `context` lives.
    void afterWaits(QObject& context, std::function<void()> step);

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
    // focus window in between.
    void placeKeyboard();

private:
    struct Server;
    KeyboardWindow keyboardWindow_;
    Wait wait_;
    std::unique_ptr<Server> server_;  // none where the window system is not X11
};

}  // namespace tk::qt
