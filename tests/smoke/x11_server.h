// The X tests' server: an X server without a screen (Xvfb) and a window manager on it, started by the
// test program for itself on a free display before the QApplication exists, and the reads of the
// server the tests make through a connection of their own, so that they see what the window system
// was told, not what Qt believes.
//
// The window manager is the one CLASSROOM_WM names: openbox (the default), xfwm4 (Xfce's) or marco
// (MATE's), which ctest runs every X test under, or by hand kwin_x11 (KDE's), metacity (GNOME
// Flashback's), icewm or fluxbox; each with its default theme and settings, without a compositor or a
// session manager.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRect>
#include <QThread>
#include <QWidget>

#include "child_process.h"

namespace x11 {

// The window manager the test runs under.
inline std::string managerName()
{
    const char* asked = std::getenv("CLASSROOM_WM");
    return asked && *asked ? asked : "openbox";
}

// A whole number from the environment, for counts raised by hand; `fallback` where it is not set.
inline int envCount(const char* name, int fallback)
{
    const char* asked = std::getenv(name);
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : fallback;
}

// The server's and the manager's processes; CLASSROOM_X11_VERBOSE lets them write on the test's output.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, int keepFd = -1)
{
    return child::spawn(args, env, keepFd, std::getenv("CLASSROOM_X11_VERBOSE") ? child::inherit : child::quiet);
}
using child::readLine;
using child::stop;

// --- reading the server ---

inline xcb_connection_t*& connectionSlot()
{
    static xcb_connection_t* connection = nullptr;
    return connection;
}

// The tests' own connection to the server.
inline xcb_connection_t* connection() { return connectionSlot(); }

inline xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

inline xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The 32-bit values of a window's property, empty where it has none.
inline std::vector<std::uint32_t> property(xcb_window_t window, const char* name)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, atom(name), XCB_ATOM_ANY, 0, 64), nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// WM_STATE (ICCCM): how the window manager holds the window.
enum class WmState { Withdrawn = 0, Normal = 1, Iconic = 3 };
inline WmState wmState(xcb_window_t window)
{
    const std::vector<std::uint32_t> state = property(window, "WM_STATE");
    return state.empty() ? WmState::Withdrawn : WmState(state[0]);
}

// Whether the window manager has the window in its list of the windows it manages (EWMH
// _NET_CLIENT_LIST on the root).
inline bool managed(xcb_window_t window)
{
    const std::vector<std::uint32_t> clients = property(root(), "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

inline bool viewable(xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), window), nullptr);
    const bool on = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return on;
}

// Whether the window manager shows the window: mapped, and held as a normal window. WM_STATE alone does
// not say it: a manager may leave it on a window it has withdrawn (fluxbox does).
inline bool onScreen(xcb_window_t window) { return viewable(window) && wmState(window) == WmState::Normal; }

// Whether the window manager has let the window go: it is unmapped, and WM_STATE says Withdrawn or the
// manager has dropped it from its client list (where it left a stale WM_STATE on it).
inline bool withdrawn(xcb_window_t window)
{
    return !viewable(window) && (wmState(window) == WmState::Withdrawn || !managed(window));
}

// Whether _NET_WM_STATE holds the state named, e.g. "_NET_WM_STATE_MAXIMIZED_VERT".
inline bool hasNetState(xcb_window_t window, const char* state)
{
    const xcb_atom_t wanted = atom(state);
    for (std::uint32_t a : property(window, "_NET_WM_STATE"))
        if (a == wanted)
            return true;
    return false;
}
inline bool maximised(xcb_window_t window)
{
    return hasNetState(window, "_NET_WM_STATE_MAXIMIZED_VERT") && hasNetState(window, "_NET_WM_STATE_MAXIMIZED_HORZ");
}

// How the window manager holds a shown window: minimised (an icon), maximised or normal.
enum class ShownState { Normal, Minimised, Maximised };
inline ShownState shownState(xcb_window_t window)
{
    if (wmState(window) == WmState::Iconic)
        return ShownState::Minimised;
    return maximised(window) ? ShownState::Maximised : ShownState::Normal;
}

// Sends a 32-bit client message about `window` to `to`, with the event mask the receiver listens by.
inline void sendMessage(xcb_window_t to, std::uint32_t mask, xcb_window_t window, const char* type,
                        std::array<std::uint32_t, 5> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(type);
    for (std::size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    xcb_send_event(connection(), 0, to, mask, reinterpret_cast<const char*>(&message));
}

// Asks the window manager to make a window active, as a click on its task bar button does (EWMH).
inline void askToActivate(xcb_window_t window)
{
    constexpr std::uint32_t fromTaskBar = 2;
    sendMessage(root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
                "_NET_ACTIVE_WINDOW", {fromTaskBar, XCB_CURRENT_TIME, 0, 0});
    xcb_flush(connection());
}

// Asks the window manager to minimise, maximise or restore a window, as a task bar does (EWMH): the
// manager decides, and the program hears of it as of the user's own click on the frame.
inline void askManager(xcb_window_t window, ShownState wanted)
{
    const auto send = [window](const char* type, std::array<std::uint32_t, 5> data) {
        sendMessage(root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window, type, data);
    };
    constexpr std::uint32_t iconic = 3, remove = 0, add = 1, fromTaskBar = 2;
    const std::uint32_t vertical = atom("_NET_WM_STATE_MAXIMIZED_VERT"), horizontal = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    switch (wanted) {
    case ShownState::Minimised:
        send("WM_CHANGE_STATE", {iconic, 0, 0, 0});
        break;
    case ShownState::Maximised:
        send("_NET_WM_STATE", {add, vertical, horizontal, fromTaskBar});
        break;
    case ShownState::Normal:
        send("_NET_WM_STATE", {remove, vertical, horizontal, fromTaskBar});
        if (wmState(window) == WmState::Iconic)
            askToActivate(window);
        break;
    }
    xcb_flush(connection());
}

// Asks the window manager to give a window's inside a new size where it stands, as the user's drag of
// its frame does (EWMH _NET_MOVERESIZE_WINDOW, from a pager): the manager holds it to the window's
// size limits.
inline void askToResize(xcb_window_t window, QSize size)
{
    constexpr std::uint32_t width = 1u << 10, height = 1u << 11, fromPager = 2u << 12;
    sendMessage(root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
                "_NET_MOVERESIZE_WINDOW",
                {width | height | fromPager, 0, 0, std::uint32_t(size.width()), std::uint32_t(size.height())});
    xcb_flush(connection());
}

// What the window manager's close box does (ICCCM): WM_PROTOCOLS naming WM_DELETE_WINDOW, sent to the
// client's window itself with no event mask, whatever window is in front of it.
inline void askToClose(xcb_window_t window)
{
    sendMessage(window, XCB_EVENT_MASK_NO_EVENT, window, "WM_PROTOCOLS", {atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME, 0, 0});
    xcb_flush(connection());
}

// WM_TRANSIENT_FOR: the window the window manager keeps this one with; 0 where none.
inline xcb_window_t transientFor(xcb_window_t window)
{
    const std::vector<std::uint32_t> owner = property(window, "WM_TRANSIENT_FOR");
    return owner.empty() ? 0 : owner[0];
}

// _NET_FRAME_EXTENTS: the frame the window manager draws around the window.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool none() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
};
inline std::optional<Extents> frameExtents(xcb_window_t window)
{
    const std::vector<std::uint32_t> e = property(window, "_NET_FRAME_EXTENTS");
    if (e.size() < 4)
        return std::nullopt;
    return Extents{int(e[0]), int(e[1]), int(e[2]), int(e[3])};
}

// The window's inside (without the window manager's frame) in root coordinates; empty when the
// window is gone.
inline QRect rootGeometry(xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr);
    QRect rect;
    if (geometry && place)
        rect = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(place);
    return rect;
}

inline std::string text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// The child of the root that holds the window: the window manager's frame around it, or the window
// itself where the manager did not reparent it.
inline xcb_window_t topAncestor(xcb_window_t window)
{
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr);
        if (!tree)
            return window;
        const xcb_window_t parent = tree->parent, rootWindow = tree->root;
        std::free(tree);
        if (parent == rootWindow || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
    return window;
}

// Whether `above` stands higher than `below` in the root's stacking order, frames and all.
inline bool stacksAbove(xcb_window_t above, xcb_window_t below)
{
    const xcb_window_t top = topAncestor(above), bottom = topAncestor(below);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr);
    int topAt = -1, bottomAt = -1;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            topAt = children[i] == top ? i : topAt;
            bottomAt = children[i] == bottom ? i : bottomAt;
        }
    }
    std::free(tree);
    return topAt > bottomAt && bottomAt >= 0;
}

// The child of the root the server shows at a point of the screen: the top-level window (or the
// manager's frame around it) a click there goes to; 0 where none.
inline xcb_window_t topLevelAt(QPoint point)
{
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), root(), root(), std::int16_t(point.x()), std::int16_t(point.y())),
        nullptr);
    const xcb_window_t child = at ? at->child : 0;
    std::free(at);
    return child;
}

inline xcb_window_t inputFocus()
{
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t window = focus ? focus->focus : 0;
    std::free(focus);
    return window;
}

// _NET_ACTIVE_WINDOW on the root: the window the window manager calls active.
inline xcb_window_t activeWindow()
{
    const std::vector<std::uint32_t> active = property(root(), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active[0];
}

inline QSize screenSize()
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

// What the screen shows in `rect` (root coordinates), as the X server has it.
inline QImage screenshot(const QRect& rect)
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection(),
        xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(), std::int16_t(rect.x()), std::int16_t(rect.y()),
                      std::uint16_t(rect.width()), std::uint16_t(rect.height()), ~0u),
        nullptr);
    QImage image;
    // Xvfb's 24-bit screen keeps a pixel in 32 bits, blue first, as QImage's RGB32 does.
    if (reply && xcb_get_image_data_length(reply) >= rect.width() * rect.height() * 4)
        image = QImage(xcb_get_image_data(reply), rect.width(), rect.height(), rect.width() * 4, QImage::Format_RGB32)
                    .copy();
    std::free(reply);
    return image;
}

// Lets Qt handle its events until `done` holds, for `ms` at most; gives whether it holds.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

// The X window of a top-level widget.
inline xcb_window_t windowOf(const QWidget& widget) { return xcb_window_t(widget.winId()); }

// --- the server and the window manager ---

inline pid_t& managerSlot()
{
    static pid_t manager = 0;
    return manager;
}

// Whether the server answers the tests' connection within `ms`: not while a client that grabbed it
// (a window manager in the middle of its work) is held still. The answer is taken in either way.
inline bool serverAnswersWithin(int ms)
{
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection());
    xcb_flush(connection());
    const QDeadlineTimer deadline(ms);
    void* reply = nullptr;
    while (!xcb_poll_for_reply(connection(), cookie.sequence, &reply, nullptr)) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(500);
    }
    std::free(reply);
    return true;
}

// Holds the window manager still (SIGSTOP), as a manager busy elsewhere is, or lets it go on (SIGCONT):
// what is asked of it meanwhile waits on the server. Never while it has the server grabbed (xfwm4 grabs
// it to manage a window): held then, it would hold every client, the tests too; it goes on a moment and
// is held again.
inline void holdManager(bool held)
{
    if (!held) {
        kill(managerSlot(), SIGCONT);
        return;
    }
    for (;;) {
        kill(managerSlot(), SIGSTOP);
        if (serverAnswersWithin(200))
            return;
        kill(managerSlot(), SIGCONT);
        std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    }
}

class Server : public ::testing::Environment {
public:
    // The test program ends after `limitSeconds` whatever hangs; the server and the manager go with it.
    explicit Server(unsigned limitSeconds) : limitSeconds_(limitSeconds) {}

    void SetUp() override
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            fatal("no pipe");
        // The server picks a free display number itself and writes it on the pipe once it listens.
        xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                       "tcp"},
                      {}, pipeFds[1]);
        close(pipeFds[1]);
        const std::string number = readLine(pipeFds[0], 10000);
        close(pipeFds[0]);
        if (number.empty())
            fatal("Xvfb did not start");
        const std::string display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
        // Qt's platform is chosen here, before the QApplication exists.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        connectionSlot() = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection()))
            fatal("no connection to Xvfb on " + display);
        startManager(display);
        alarm(limitSeconds_);
    }

    void TearDown() override
    {
        stop(manager_);
        stop(bus_);
        xcb_disconnect(connection());
        connectionSlot() = nullptr;
        stop(xvfb_);
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

private:
    void startManager(const std::string& display)
    {
        const std::string name = managerName();
        // Settings of the manager's own, so that a developer's desktop settings do not reach it: every
        // manager runs with its defaults.
        home_ = std::filesystem::temp_directory_path() / ("classroom-wm-" + std::to_string(getpid()));
        std::filesystem::create_directories(home_);
        std::vector<std::string> env = {"XDG_CONFIG_HOME=" + home_.string(), "NO_AT_BRIDGE=1"};
        // No session manager for any of them: the test's own environment may name the desktop's.
        env.push_back("SESSION_MANAGER");
        std::vector<std::string> command;
        if (name == "openbox") {
            command = {"openbox", "--sm-disable"};
        } else if (name == "xfwm4" || name == "marco" || name == "metacity" || name == "kwin_x11") {
            // They read their settings over a session bus (xfconf, GSettings, KConfig's watchers);
            // this one lives as long as the test program.
            env.push_back("DBUS_SESSION_BUS_ADDRESS=" + startBus(env, name));
            if (name == "xfwm4") {
                command = {"xfwm4", "--compositor=off", "--sm-client-disable"};
            } else if (name == "marco" || name == "metacity") {
                command = {name, "--no-composite", "--sm-disable"};
            } else {
                // KWin's data, caches and runtime files in the home of its own too; KWIN_COMPOSE=N: no
                // compositor; a Qt program itself, on the server's X, not on the tests' platform.
                for (const char* folder : {"data", "cache", "runtime"})
                    std::filesystem::create_directories(home_ / folder);
                std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::replace);
                env.insert(env.end(), {"HOME=" + home_.string(), "XDG_DATA_HOME=" + (home_ / "data").string(),
                                       "XDG_CACHE_HOME=" + (home_ / "cache").string(),
                                       "XDG_RUNTIME_DIR=" + (home_ / "runtime").string(), "KWIN_COMPOSE=N",
                                       "QT_QPA_PLATFORM=xcb", "KDE_FULL_SESSION", "KDE_SESSION_VERSION"});
                command = {"kwin_x11", "--replace"};
            }
        } else if (name == "icewm" || name == "fluxbox") {
            // Each keeps its settings under the home folder (~/.icewm, ~/.fluxbox), and fluxbox writes
            // its defaults there at start: a home of their own. icewm's own task bar is part of it, and
            // neither has a compositor.
            env.push_back("HOME=" + home_.string());
            command = {name};
        } else {
            fatal("CLASSROOM_WM names no window manager the tests know: " + name);
        }
        env.push_back("DISPLAY=" + display);
        // The manager is ready once it names its check window on the root, and that window names
        // itself (EWMH).
        manager_ = managerSlot() = spawn(command, env);
        const bool ready = waitForServer([] {
            const std::vector<std::uint32_t> check = property(root(), "_NET_SUPPORTING_WM_CHECK");
            if (check.empty())
                return false;
            const std::vector<std::uint32_t> self = property(check[0], "_NET_SUPPORTING_WM_CHECK");
            return !self.empty() && self[0] == check[0];
        });
        if (!ready)
            fatal(name + " did not take the screen");
        // A manager names itself before it handles windows, and openbox drops the requests to map a
        // window that come meanwhile: it is ready once it has put a window of the harness's own on
        // screen (mapped and WM_STATE Normal: fluxbox leaves WM_STATE on a window it withdrew, so the
        // property alone says nothing), asked again until it does.
        const xcb_window_t probe = xcb_generate_id(connection());
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
        xcb_create_window(connection(), XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 16, 16, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const bool managing = waitForServer([probe] {
            // On screen, and in a frame of its full size: kwin_x11 maps a window in a frame of 1x1
            // before it has laid the frame out.
            if (onScreen(probe) && rootGeometry(topAncestor(probe)).contains(rootGeometry(probe)))
                return true;
            if (topAncestor(probe) != probe)
                return false;  // taken in hand
            xcb_unmap_window(connection(), probe);
            xcb_map_window(connection(), probe);
            xcb_flush(connection());
            QThread::msleep(50);
            return false;
        });
        xcb_destroy_window(connection(), probe);
        xcb_flush(connection());
        if (!managing)
            fatal(name + " puts no window on screen");
    }

    // A session bus for the manager, with the manager's environment: gives its address.
    std::string startBus(const std::vector<std::string>& env, const std::string& name)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            fatal("no pipe");
        bus_ = spawn({"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(pipeFds[1])}, env,
                     pipeFds[1]);
        close(pipeFds[1]);
        const std::string address = readLine(pipeFds[0], 10000);
        close(pipeFds[0]);
        if (address.empty())
            fatal("the session bus for " + name + " did not start");
        return address;
    }

    // A server that cannot be had fails the test program: its tests are not skipped.
    [[noreturn]] static void fatal(const std::string& why)
    {
        std::fprintf(stderr, "The X tests' server: %s\n", why.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    // Polls the server without Qt (there is no QApplication yet), for ten seconds at most.
    static bool waitForServer(const std::function<bool()>& done) { return child::waitUntil(done, 10000); }

    unsigned limitSeconds_;
    pid_t xvfb_ = 0;
    pid_t bus_ = 0;
    pid_t manager_ = 0;
    std::filesystem::path home_;
};

// Runs the test program on an X server of its own with a window manager.
inline void useServer(unsigned limitSeconds) { ::testing::AddGlobalTestEnvironment(new Server(limitSeconds)); }

// The same, for a test program that runs offscreen unless CLASSROOM_WM names a window manager.
inline void useServerIfAsked(unsigned limitSeconds)
{
    if (std::getenv("CLASSROOM_WM"))
        useServer(limitSeconds);
}

}  // namespace x11
