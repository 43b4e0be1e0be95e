#include "toolkit/qt/qt_frame_hints.h"

#include <QWidget>

#ifdef CLASSROOM_WITH_XCB
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>
#endif

namespace tk::qt {

#ifdef CLASSROOM_WITH_XCB
namespace {
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name, std::uint16_t length)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's state as its WM_STATE property gives it (ICCCM); none is Withdrawn.
enum class WmState : std::uint32_t { Withdrawn = 0, Normal = 1, Iconic = 3 };

WmState wmState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, property, 0, 1), nullptr);
    WmState state = WmState::Withdrawn;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        state = WmState(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return state;
}

// Whether _NET_WM_STATE says maximised, both ways (EWMH).
bool netWmMaximised(xcb_connection_t* connection, xcb_window_t window)
{
    static const char stateName[] = "_NET_WM_STATE", horizontal[] = "_NET_WM_STATE_MAXIMIZED_HORZ",
                      vertical[] = "_NET_WM_STATE_MAXIMIZED_VERT";
    const xcb_atom_t wanted[2] = {internAtom(connection, horizontal, sizeof horizontal - 1),
                                  internAtom(connection, vertical, sizeof vertical - 1)};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, internAtom(connection, stateName, sizeof stateName - 1), XCB_ATOM_ATOM,
                         0, 32),
        nullptr);
    int found = 0;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            found += atoms[i] == wanted[0] || atoms[i] == wanted[1];
    }
    std::free(reply);
    return found == 2;
}

// The window's map state on the server; unmapped where the window is gone.
std::uint8_t mapState(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const std::uint8_t state = reply ? reply->map_state : std::uint8_t(XCB_MAP_STATE_UNMAPPED);
    std::free(reply);
    return state;
}

bool mapped(xcb_connection_t* connection, xcb_window_t window)
{
    return mapState(connection, window) != XCB_MAP_STATE_UNMAPPED;
}

// Mapped, and so are the windows around it (the manager's frame): on screen.
bool viewable(xcb_connection_t* connection, xcb_window_t window)
{
    return mapState(connection, window) == XCB_MAP_STATE_VIEWABLE;
}

// Whether `holder` is `window` or one of the windows around it (the window manager's frame), short of
// the root.
bool holdsWithin(xcb_connection_t* connection, xcb_window_t holder, xcb_window_t window)
{
    for (int depth = 0; window != XCB_WINDOW_NONE && depth < 8; ++depth) {
        if (window == holder)
            return true;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        const xcb_window_t parent = tree && tree->parent != tree->root ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
        std::free(tree);
        window = parent;
    }
    return false;
}

xcb_atom_t wmStateAtom(xcb_connection_t* connection)
{
    static const char name[] = "WM_STATE";
    return internAtom(connection, name, sizeof name - 1);
}

// Whether `window` is a client the window manager holds (as a window or an icon), or its frame: such a
// client within two levels below it.
bool holdsAClient(xcb_connection_t* connection, xcb_window_t window, int levels = 2)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (window == XCB_WINDOW_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root)
        return false;
    const bool client = wmState(connection, window, wmStateAtom(connection)) != WmState::Withdrawn;
    if (client || levels == 0)
        return client;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    bool found = false;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            found = holdsAClient(connection, children[i], levels - 1);
    }
    std::free(tree);
    return found;
}

void sleepAMoment() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// Brings a window back from an icon, as ICCCM has a client do it: by mapping it. A request made while
// the manager is still making it an icon (the window still mapped) does nothing, so it is made again
// once the manager has unmapped it. A manager that does not bring it back so (openbox brings back a
// window with a modal window of its own on screen only through that window) gets the window anew:
// withdrawn, then mapped, which every manager shows as a new window, in its normal state.
void restoreFromIcon(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmStateProperty)
{
    const auto state = [&] { return wmState(connection, window, wmStateProperty); };
    const QDeadlineTimer asked(300);
    while (state() == WmState::Iconic && !asked.hasExpired()) {
        if (!mapped(connection, window)) {
            xcb_map_window(connection, window);
            xcb_flush(connection);
        }
        sleepAMoment();
    }
    if (state() != WmState::Iconic)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_unmap_window(connection, window);
    // An icon is unmapped already: the manager hears of the withdrawal from this synthetic notice.
    xcb_unmap_notify_event_t withdrawn{};
    withdrawn.response_type = XCB_UNMAP_NOTIFY;
    withdrawn.event = root;
    withdrawn.window = window;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&withdrawn));
    xcb_flush(connection);
    for (const QDeadlineTimer gone(300); state() != WmState::Withdrawn && !gone.hasExpired();)
        sleepAMoment();
    xcb_map_window(connection, window);
    xcb_flush(connection);
    for (const QDeadlineTimer shown(400); state() != WmState::Normal && !shown.hasExpired();)
        sleepAMoment();
}

class ServerWatch : public QObject, public QAbstractNativeEventFilter {
public:
    ServerWatch(QObject& owner, xcb_atom_t wmState, xcb_atom_t netWmState, std::function<void(WId)> stateChanged,
                std::function<void()> keyboardMoved)
        : QObject(&owner), wmState_(wmState), netWmState_(netWmState), stateChanged_(std::move(stateChanged)),
          keyboardMoved_(std::move(keyboardMoved))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ServerWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->atom == wmState_ || change->atom == netWmState_)
                stateChanged_(WId(change->window));
            break;
        }
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
            // Sent because of the pointer alone, with the keyboard elsewhere: no move of the keyboard.
            if (static_cast<const xcb_focus_in_event_t*>(message)->detail != XCB_NOTIFY_DETAIL_POINTER)
                keyboardMoved_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    xcb_atom_t wmState_, netWmState_;
    std::function<void(WId)> stateChanged_;
    std::function<void()> keyboardMoved_;
};
}  // namespace
#endif

bool fixedBorder(tk::BorderStyle style)
{
    return style == tk::BorderStyle::FixedSingle || style == tk::BorderStyle::FixedDialog ||
           style == tk::BorderStyle::FixedToolWindow || style == tk::BorderStyle::None;
}

bool hasCaptionBar(const tk::Window& w)
{
    return w.borderStyle != tk::BorderStyle::None && !(fixedBorder(w.borderStyle) && !w.ControlBox && w.Caption.empty());
}

bool drawsOwnBorder(const tk::Window& w) { return !hasCaptionBar(w) && w.borderStyle != tk::BorderStyle::None; }

FrameHints frameHints(const tk::Window& w)
{
    FrameHints hints;
    // A window with no caption bar gets no decoration at all: several window managers (xfwm4, marco)
    // answer a border alone with a whole title bar. Its border is drawn by the face (drawsOwnBorder).
    if (!hasCaptionBar(w))
        return hints;
    const bool sizable = !fixedBorder(w.borderStyle);
    hints.functions = motif::move | (sizable ? motif::resize : 0);
    hints.decorations = motif::border | motif::title | (sizable ? motif::resizeHandle : 0);
    if (w.ControlBox) {
        hints.functions |= motif::close;
        hints.decorations |= motif::menu;
        if (w.offersMinimiseBox()) {
            hints.functions |= motif::minimize;
            hints.decorations |= motif::minimizeButton;
        }
        if (w.MaxButton) {
            hints.functions |= motif::maximize;
            hints.decorations |= motif::maximizeButton;
        }
    }
    return hints;
}

Qt::WindowFlags frameFlags(const tk::Window& w)
{
    const bool tool = w.borderStyle == tk::BorderStyle::FixedToolWindow ||
                      w.borderStyle == tk::BorderStyle::SizableToolWindow;
    Qt::WindowFlags flags = tool ? Qt::Tool : (w.ShowInTaskbar ? Qt::Window : Qt::Dialog);
    if (!hasCaptionBar(w))
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (w.ControlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (w.offersMinimiseBox())
            flags |= Qt::WindowMinimizeButtonHint;
        if (w.MaxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

void applyFrameHints(QWidget& widget, const FrameHints& hints)
{
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    static const char name[] = "_MOTIF_WM_HINTS";
    const xcb_atom_t atom = internAtom(connection, name, sizeof name - 1);
    if (atom == XCB_ATOM_NONE)
        return;
    const std::uint32_t data[5] = {motif::hasFunctions | motif::hasDecorations, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(widget.winId()), atom, atom, 32, 5, data);
    xcb_flush(connection);
#else
    (void)widget;
    (void)hints;
#endif
}

void applyOwner(QWidget& widget, const QWidget* owner)
{
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto window = xcb_window_t(widget.winId());
    if (owner) {
        const auto ownerWindow = xcb_window_t(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &ownerWindow);
    } else {
        xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
#else
    (void)widget;
    (void)owner;
#endif
}

void awaitWindowManager(const QWidget& widget, WindowManagerStep step)
{
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    const auto window = xcb_window_t(widget.internalWinId());
    if (!connection || !window)
        return;
    const xcb_atom_t property = wmStateAtom(connection);
    const bool maximised = widget.windowState() & Qt::WindowMaximized;
    // The window manager is another program: the X server is asked until it has done its part. Under
    // no window manager the server maps and unmaps at once.
    const QDeadlineTimer deadline(1000);
    for (;;) {
        const WmState state = wmState(connection, window, property);
        bool done = false;
        switch (step) {
        case WindowManagerStep::Map:
            done = state == WmState::Iconic ||
                   (mapped(connection, window) && (!maximised || netWmMaximised(connection, window)));
            break;
        case WindowManagerStep::Withdraw:
            done = state == WmState::Withdrawn;
            break;
        case WindowManagerStep::Restore:
            restoreFromIcon(connection, window, property);
            return;
        }
        if (done || deadline.hasExpired())
            return;
        sleepAMoment();
    }
#else
    (void)widget;
    (void)step;
#endif
}

std::optional<Qt::WindowState> stateOnServer(const QWidget& widget)
{
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    const auto window = xcb_window_t(widget.internalWinId());
    if (!connection || !window)
        return std::nullopt;
    switch (wmState(connection, window, wmStateAtom(connection))) {
    case WmState::Withdrawn:
        return std::nullopt;
    case WmState::Iconic:
        return Qt::WindowMinimized;
    case WmState::Normal:
        break;
    }
    return netWmMaximised(connection, window) ? Qt::WindowMaximized : Qt::WindowNoState;
#else
    (void)widget;
    return std::nullopt;
#endif
}

void watchWindowManager(QObject& owner, std::function<void(WId)> stateChanged, std::function<void()> keyboardMoved)
{
#ifdef CLASSROOM_WITH_XCB
    static const char netWmState[] = "_NET_WM_STATE";
    if (xcb_connection_t* connection = x11Connection())
        new ServerWatch(owner, wmStateAtom(connection), internAtom(connection, netWmState, sizeof netWmState - 1),
                        std::move(stateChanged), std::move(keyboardMoved));
#else
    (void)owner;
    (void)stateChanged;
    (void)keyboardMoved;
#endif
}

void passKeyboard(QWidget& to)
{
    if (!to.isVisible() || to.isMinimized())
        return;
    to.activateWindow();
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    const auto window = xcb_window_t(to.internalWinId());
    const std::optional<WId> holder = keyboardOnServer();
    if (!connection || !window || !holder || *holder == WId(window))
        return;
    // Never from another program's window: the keyboard is the program's (on one of its windows, or on
    // the frame a manager drew around one), or nobody's: the window that had it has gone and it fell
    // back to the root, to none, or to a window of the manager's own.
    const QList<QWindow*> ours = QGuiApplication::allWindows();
    const bool programs = std::any_of(ours.begin(), ours.end(), [&](const QWindow* w) {
        return w->handle() && w->isTopLevel() && holdsWithin(connection, xcb_window_t(*holder), xcb_window_t(w->winId()));
    });
    if (!programs && holdsAClient(connection, xcb_window_t(*holder)))
        return;
    // A window the manager is bringing back from an icon, with its owner, is on screen a moment later.
    for (const QDeadlineTimer shown(300); !viewable(connection, window) && !shown.hasExpired();)
        sleepAMoment();
    if (!viewable(connection, window))
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
#endif
}

std::optional<WId> keyboardOnServer()
{
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const std::optional<WId> focus = reply ? std::optional<WId>(WId(reply->focus)) : std::nullopt;
    std::free(reply);
    return focus;
#else
    return std::nullopt;
#endif
}

}  // namespace tk::qt
