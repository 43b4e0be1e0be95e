#include "toolkit/qt/qt_x11.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>

#ifdef CLASSROOM_WITH_XCB
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>
#endif

namespace tk::qt {

#ifdef CLASSROOM_WITH_XCB
namespace {

// The atoms the face reads and writes, looked up together once.
struct Atoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t netWmState = XCB_ATOM_NONE;
    xcb_atom_t maximisedHorizontally = XCB_ATOM_NONE;
    xcb_atom_t maximisedVertically = XCB_ATOM_NONE;
    xcb_atom_t motifHints = XCB_ATOM_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t changeState = XCB_ATOM_NONE;
    xcb_atom_t clientList = XCB_ATOM_NONE;

    explicit Atoms(xcb_connection_t* connection)
    {
        const std::pair<xcb_atom_t*, const char*> names[] = {
            {&wmState, "WM_STATE"},
            {&netWmState, "_NET_WM_STATE"},
            {&maximisedHorizontally, "_NET_WM_STATE_MAXIMIZED_HORZ"},
            {&maximisedVertically, "_NET_WM_STATE_MAXIMIZED_VERT"},
            {&motifHints, "_MOTIF_WM_HINTS"},
            {&activeWindow, "_NET_ACTIVE_WINDOW"},
            {&changeState, "WM_CHANGE_STATE"},
            {&clientList, "_NET_CLIENT_LIST"},
        };
        // Every request goes before the first reply is awaited: one round trip in all.
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i].second)), names[i].second);
        for (std::size_t i = 0; i < std::size(names); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            *names[i].first = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
    }
};

// The window's state as its WM_STATE property gives it (ICCCM); none is Withdrawn.
enum class WmState : std::uint32_t { Withdrawn = 0, Normal = 1, Iconic = 3 };

}  // namespace

struct XWindowManager::Server : QAbstractNativeEventFilter {
    xcb_connection_t* connection;
    xcb_window_t root;
    Atoms atoms;
    std::function<void(WId)> stateChanged;
    std::function<void()> placeKeyboard;
    QObject context;  // the steps scheduled go with it
    bool placing = false;

    Server(xcb_connection_t* c, std::function<void(WId)> changed, std::function<void()> place)
        : connection(c),
          root(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root),
          atoms(c),
          stateChanged(std::move(changed)),
          placeKeyboard(std::move(place))
    {
        // The manager names the active window on the root: the program hears of its changes there too.
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr);
        if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection);
        }
        std::free(attributes);
        QCoreApplication::instance()->installNativeEventFilter(this);
        // Qt changes its focus window also of its own, with no word of the server's (a box it shows
        // before the manager has it on screen, one it hides): what it has then is checked against
        // where the server sends the keys.
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &context, [this] { placeSoon(); });
    }
    ~Server() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->atom == atoms.wmState || change->atom == atoms.netWmState) {
                soon([this, window = change->window] { stateChanged(WId(window)); });
                placeSoon();
            } else if (change->window == root && change->atom == atoms.activeWindow) {
                placeSoon();
            } else if (change->window == root && change->atom == atoms.clientList) {
                soon([this] { stateChanged(0); });
            }
            break;
        }
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY: {
            // The window the notice is of is in the same place in both kinds of event.
            const xcb_window_t window = static_cast<const xcb_map_notify_event_t*>(message)->window;
            soon([this, window] { stateChanged(WId(window)); });
            placeSoon();
            break;
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            keyToModalWindow(*static_cast<xcb_key_press_event_t*>(message));
            break;
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
            // Sent because of the pointer alone, with the keyboard elsewhere: no move of the keyboard.
            if (static_cast<const xcb_focus_in_event_t*>(message)->detail != XCB_NOTIFY_DETAIL_POINTER)
                placeSoon();
            break;
        default:
            break;
        }
        return false;
    }

    // A key the server sends to a window behind a modal one, which Qt drops, goes to the modal window,
    // as Qt sends the keyboard itself there when such a window gets it: the manager may give the window
    // behind the keyboard for a moment after the face gave it to the modal window (xfwm4 focuses a
    // window a task bar brought back once more, late), and a key typed then is the modal window's.
    static void keyToModalWindow(xcb_key_press_event_t& key)
    {
        const QList<QWindow*> ours = QGuiApplication::allWindows();
        const auto to = std::find_if(ours.begin(), ours.end(), [&](const QWindow* w) {
            return w->handle() && xcb_window_t(w->winId()) == key.event;
        });
        QWindow* modal = nullptr;
        if (to == ours.end() || !QGuiApplicationPrivate::instance()->isWindowBlocked(*to, &modal) || !modal ||
            !modal->handle())
            return;
        key.event = xcb_window_t(modal->winId());
        key.child = XCB_WINDOW_NONE;
    }

    // Once the events that came together are handled: Qt has taken in what they say.
    void placeSoon()
    {
        if (placing)
            return;
        placing = true;
        soon([this] {
            placing = false;
            placeKeyboard();
        });
    }

    // From the event loop, once the event that asked for it is handled (Qt has taken in what it says).
    void soon(std::function<void()> step) { QTimer::singleShot(0, &context, std::move(step)); }

    // A client message about `window` to the manager, which listens on the root (ICCCM, EWMH).
    void sendToRoot(xcb_window_t window, xcb_atom_t type, std::array<std::uint32_t, 5> data)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }

    WmState wmState(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atoms.wmState, atoms.wmState, 0, 1), nullptr);
        WmState state = WmState::Withdrawn;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            state = WmState(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return state;
    }

    // Whether _NET_WM_STATE says maximised, both ways (EWMH).
    bool maximised(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atoms.netWmState, XCB_ATOM_ATOM, 0, 32), nullptr);
        bool horizontally = false, vertically = false;
        if (reply && reply->format == 32) {
            const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
                horizontally = horizontally || held[i] == atoms.maximisedHorizontally;
                vertically = vertically || held[i] == atoms.maximisedVertically;
            }
        }
        std::free(reply);
        return horizontally && vertically;
    }

    // Whether the manager lists the window among its clients (EWMH _NET_CLIENT_LIST); nothing where it
    // keeps no such list.
    std::optional<bool> listed(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atoms.clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        std::optional<bool> found;
        if (reply && reply->format == 32) {
            const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            found = std::find(clients, clients + count, window) != clients + count;
        }
        std::free(reply);
        return found;
    }

    // The window's map state on the server; unmapped where the window is gone.
    std::uint8_t mapState(xcb_window_t window) const
    {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
        const std::uint8_t state = reply ? reply->map_state : std::uint8_t(XCB_MAP_STATE_UNMAPPED);
        std::free(reply);
        return state;
    }
    bool mapped(xcb_window_t window) const { return mapState(window) != XCB_MAP_STATE_UNMAPPED; }
    // Mapped, and so are the windows around it (the manager's frame): on screen.
    bool viewable(xcb_window_t window) const { return mapState(window) == XCB_MAP_STATE_VIEWABLE; }

    // Whether `holder` is `window` or one of the windows around it (the window manager's frame), short
    // of the root.
    bool holdsWithin(xcb_window_t holder, xcb_window_t window) const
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

    // Whether `window` is a client the window manager holds (as a window or an icon), or its frame:
    // such a client within two levels below it.
    bool holdsAClient(xcb_window_t window, int levels = 2) const
    {
        if (window == XCB_WINDOW_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root)
            return false;
        const bool client = wmState(window) != WmState::Withdrawn;
        if (client || levels == 0)
            return client;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        bool found = false;
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
                found = holdsAClient(children[i], levels - 1);
        }
        std::free(tree);
        return found;
    }

    // Whether the keyboard's holder is the program's (one of its windows, or the frame a manager drew
    // around one), or nobody's: the window that had it has gone and it fell back to the root, to none,
    // or to a window of the manager's own. Never another program's.
    bool mayTakeKeyboardFrom(xcb_window_t holder) const
    {
        const QList<QWindow*> ours = QGuiApplication::allWindows();
        const bool programs = std::any_of(ours.begin(), ours.end(), [&](const QWindow* w) {
            return w->handle() && w->isTopLevel() && holdsWithin(holder, xcb_window_t(w->winId()));
        });
        return programs || !holdsAClient(holder);
    }

    // The rule (see XWindowManager::placeKeyboard), on the X server.
    void place(const KeyboardWindow& keyboardWindow, QWidget* broughtForward) const
    {
        const std::optional<xcb_window_t> holder = keyboard();
        if (!holder)
            return;
        QWidget* holding = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->internalWinId() && holdsWithin(*holder, xcb_window_t(top->internalWinId())))
                holding = top;
        QWidget* to = keyboardWindow(holding, broughtForward);
        if (to && to != holding) {
            const auto window = xcb_window_t(to->internalWinId());
            if (!window || !to->isVisible() || to->isMinimized() || !mayTakeKeyboardFrom(*holder))
                return;
            // A window brought forward is the manager's to activate, as it is put on screen: Qt asks
            // the manager once it has mapped the window, in the same pass, so that the request comes
            // before anything the user does to the windows after they are on screen.
            if (to == broughtForward) {
                to->activateWindow();
                return;
            }
            // A window on its way back from an icon gets it once the manager has mapped it.
            if (viewable(window)) {
                to->activateWindow();
                xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
                xcb_flush(connection);
            }
            return;
        }
        // Qt draws the focus mark in the window it has for the active one; keys go where the server
        // sends them. A window hidden and shown again before Qt heard of the keyboard leaving it, say,
        // has the keyboard back on the server while Qt has no active window, as its focus window never
        // changed.
        if (holding && QApplication::activeWindow() != holding)
            QApplication::setActiveWindow(holding);
    }

    std::optional<xcb_window_t> keyboard() const
    {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const std::optional<xcb_window_t> focus = reply ? std::optional<xcb_window_t>(reply->focus) : std::nullopt;
        std::free(reply);
        return focus;
    }

    // ICCCM's withdrawal: the window unmapped, and a notice of it sent to the root, which the manager
    // hears of also where the window was unmapped already (an icon, or a window whose map request the
    // manager has not taken yet).
    void withdraw(xcb_window_t window)
    {
        xcb_unmap_window(connection, window);
        xcb_unmap_notify_event_t withdrawn{};
        withdrawn.response_type = XCB_UNMAP_NOTIFY;
        withdrawn.event = root;
        withdrawn.window = window;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&withdrawn));
        xcb_flush(connection);
    }
};

namespace {
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
}  // namespace

XWindowManager::XWindowManager(std::function<void(WId)> stateChanged, KeyboardWindow keyboardWindow)
    : keyboardWindow_(std::move(keyboardWindow))
{
    if (xcb_connection_t* connection = x11Connection())
        server_ = std::make_unique<Server>(connection, std::move(stateChanged), [this] { placeKeyboard(); });
}

#else
struct XWindowManager::Server {};

XWindowManager::XWindowManager(std::function<void(WId)>, KeyboardWindow keyboardWindow)
    : keyboardWindow_(std::move(keyboardWindow))
{
}
#endif

XWindowManager::~XWindowManager() = default;

void XWindowManager::writeFrameHints(QWidget& widget, const FrameHints& hints)
{
#ifdef CLASSROOM_WITH_XCB
    if (!server_ || server_->atoms.motifHints == XCB_ATOM_NONE)
        return;
    const xcb_atom_t atom = server_->atoms.motifHints;
    const std::uint32_t data[5] = {motif::hasFunctions | motif::hasDecorations, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(server_->connection, XCB_PROP_MODE_REPLACE, xcb_window_t(widget.winId()), atom, atom, 32, 5, data);
    xcb_flush(server_->connection);
#else
    (void)widget;
    (void)hints;
#endif
}

void XWindowManager::writeOwner(QWidget& widget, const QWidget* owner)
{
#ifdef CLASSROOM_WITH_XCB
    if (!server_)
        return;
    xcb_connection_t* connection = server_->connection;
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

XWindowManager::Standing XWindowManager::standing(const QWidget& widget) const
{
#ifdef CLASSROOM_WITH_XCB
    const auto window = xcb_window_t(widget.internalWinId());
    if (!server_ || !window)
        return Standing::OnScreen;
    const Server& x = *server_;
    if (x.mapped(window))
        return Standing::OnScreen;
    return x.wmState(window) == WmState::Iconic && x.listed(window) != false ? Standing::Icon : Standing::Gone;
#else
    (void)widget;
    return Standing::OnScreen;
#endif
}

bool XWindowManager::maximised(const QWidget& widget) const
{
#ifdef CLASSROOM_WITH_XCB
    const auto window = xcb_window_t(widget.internalWinId());
    return !server_ || !window || server_->maximised(window);
#else
    (void)widget;
    return true;
#endif
}

void XWindowManager::askToMap(const QWidget& widget)
{
#ifdef CLASSROOM_WITH_XCB
    const auto window = xcb_window_t(widget.internalWinId());
    if (!server_ || !window)
        return;
    xcb_map_window(server_->connection, window);
    xcb_flush(server_->connection);
#else
    (void)widget;
#endif
}

void XWindowManager::withdraw(const QWidget& widget)
{
#ifdef CLASSROOM_WITH_XCB
    const auto window = xcb_window_t(widget.internalWinId());
    if (server_ && window)
        server_->withdraw(window);
#else
    (void)widget;
#endif
}

void XWindowManager::askState(const QWidget& widget, Qt::WindowState state)
{
#ifdef CLASSROOM_WITH_XCB
    const auto window = xcb_window_t(widget.internalWinId());
    if (!server_ || !window || server_->wmState(window) == WmState::Withdrawn)
        return;
    Server& x = *server_;
    if (state == Qt::WindowMinimized) {
        constexpr std::uint32_t iconic = 3;
        x.sendToRoot(window, x.atoms.changeState, {iconic, 0, 0, 0, 0});
    } else {
        constexpr std::uint32_t remove = 0, add = 1, fromApplication = 1;
        x.sendToRoot(window, x.atoms.netWmState,
                     {state == Qt::WindowMaximized ? add : remove, x.atoms.maximisedVertically,
                      x.atoms.maximisedHorizontally, fromApplication, 0});
    }
#else
    (void)widget;
    (void)state;
#endif
}

std::optional<Qt::WindowState> XWindowManager::stateOnServer(const QWidget& widget) const
{
#ifdef CLASSROOM_WITH_XCB
    const auto window = xcb_window_t(widget.internalWinId());
    if (!server_ || !window)
        return std::nullopt;
    switch (server_->wmState(window)) {
    case WmState::Withdrawn:
        return std::nullopt;
    case WmState::Iconic:
        return Qt::WindowMinimized;
    case WmState::Normal:
        break;
    }
    return server_->maximised(window) ? Qt::WindowMaximized : Qt::WindowNoState;
#else
    (void)widget;
    return std::nullopt;
#endif
}

void XWindowManager::placeKeyboard(QWidget* broughtForward)
{
#ifdef CLASSROOM_WITH_XCB
    if (server_) {
        server_->place(keyboardWindow_, broughtForward);
        return;
    }
#endif
    QWidget* holding = QApplication::activeWindow();
    QWidget* to = keyboardWindow_(holding, broughtForward);
    if (to && to != holding && to->isVisible() && !to->isMinimized())
        to->activateWindow();
}

#ifdef CLASSROOM_WITH_XCB
namespace {
// Takes the program's message to itself out of the events, noting that it came.
struct RoundTrip : QAbstractNativeEventFilter {
    xcb_window_t window;
    xcb_atom_t type;
    bool back = false;

    RoundTrip(xcb_window_t w, xcb_atom_t t) : window(w), type(t) {}

    bool nativeEventFilter(const QByteArray& kind, void* message, qintptr*) override
    {
        if (kind != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_client_message_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE || event->window != window || event->type != type)
            return false;
        back = true;
        return true;
    }
};

xcb_atom_t roundTripType(xcb_connection_t* connection)
{
    // Looked up once for each connection: the tests start several servers, one after another.
    static std::pair<xcb_connection_t*, xcb_atom_t> known{nullptr, XCB_ATOM_NONE};
    if (known.first != connection) {
        static constexpr char name[] = "_CLASSROOM_ROUND_TRIP";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        known = {connection, reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE)};
        std::free(reply);
    }
    return known.second;
}
}  // namespace
#endif

void takeInWindowSystemEvents(WId window)
{
    constexpr QEventLoop::ProcessEventsFlags withoutTimers = QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers;
#ifdef CLASSROOM_WITH_XCB
    xcb_connection_t* connection = x11Connection();
    const xcb_atom_t type = connection ? roundTripType(connection) : xcb_atom_t(XCB_ATOM_NONE);
    if (window && type != XCB_ATOM_NONE) {
        RoundTrip trip(xcb_window_t(window), type);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = trip.window;
        message.type = type;
        // Checked, so that a message the server refuses is not waited for.
        xcb_generic_error_t* refused = xcb_request_check(
            connection, xcb_send_event_checked(connection, 0, trip.window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char*>(&message)));
        if (!refused) {
            // The server sends it back at once; a bound all the same, should it never come (the window
            // gone meanwhile).
            const QDeadlineTimer bound(500);
            QCoreApplication::instance()->installNativeEventFilter(&trip);
            while (!trip.back && !bound.hasExpired()) {
                QCoreApplication::processEvents(withoutTimers);
                if (!trip.back)
                    QThread::usleep(100);
            }
            QCoreApplication::instance()->removeNativeEventFilter(&trip);
            return;
        }
        std::free(refused);
    }
#else
    (void)window;
#endif
    QCoreApplication::processEvents(withoutTimers);
}

}  // namespace tk::qt
