// What a user does, sent as real input to the X server through its XTest extension, on the X tests'
// own connection (x11_server.h): the pointer moved to a widget and its button pressed there, a key of
// the server's keyboard pressed. The server delivers it as it delivers a mouse's or a keyboard's, to
// the window under the pointer or to the focus window, by way of the window manager's grabs.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "x11_server.h"

namespace xinput {

// The server has taken everything sent before: a round trip on the connection.
inline void sync()
{
    xcb_flush(x11::connection());
    std::free(xcb_get_input_focus_reply(x11::connection(), xcb_get_input_focus(x11::connection()), nullptr));
}

inline void fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0)
{
    xcb_test_fake_input(x11::connection(), type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? x11::root() : 0,
                        std::int16_t(x), std::int16_t(y), 0);
    sync();
}

// Where `at` in `widget` (its middle by default) is on the screen: its place in its top-level window
// plus that window's place on the server.
inline QPoint onScreen(const QWidget& widget, QPoint at = {})
{
    const QRect top = x11::rootGeometry(x11::windowOf(*widget.window()));
    return top.topLeft() + widget.mapTo(widget.window(), at.isNull() ? widget.rect().center() : at);
}

// Whether a click at `at` in `widget` reaches it on the screen: the point is on the screen, inside the
// widget's top-level window, and that window (its frame) is the one the server shows there, not
// another one over it; and Qt has the window where the server has it, in place and size, so that
// what the window shows there is the widget as Qt lays it out (a box the manager has just placed or
// sized anew is laid out again once Qt hears of it).
inline bool reaches(const QWidget& widget, QPoint at = {})
{
    const QWidget& top = *widget.window();
    const xcb_window_t window = x11::windowOf(top);
    const QRect inside = x11::rootGeometry(window);
    const QPoint point = onScreen(widget, at);
    return x11::viewable(window) && inside == top.geometry() && inside.contains(point) &&
           QRect(QPoint(), x11::screenSize()).contains(point) && x11::topLevelAt(point) == x11::topAncestor(window);
}

// The pointer moved to `at` in `widget` (its middle by default), the left button pressed and let go
// there.
inline void click(const QWidget& widget, QPoint at = {})
{
    const QPoint point = onScreen(widget, at);
    fake(XCB_MOTION_NOTIFY, 0, point.x(), point.y());
    fake(XCB_BUTTON_PRESS, 1);
    fake(XCB_BUTTON_RELEASE, 1);
}

// Two clicks in quick succession, which Qt takes for a double click.
inline void doubleClick(const QWidget& widget, QPoint at = {})
{
    click(widget, at);
    click(widget, at);
}

// The key of the server's keyboard that gives `keysym` (X11/keysymdef.h), and whether Shift is held
// for it; code 0 where none does.
struct KeyOnKeyboard {
    std::uint8_t code = 0;
    bool shifted = false;
};
inline KeyOnKeyboard keyFor(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(x11::connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        x11::connection(), xcb_get_keyboard_mapping(x11::connection(), setup->min_keycode, std::uint8_t(count)), nullptr);
    KeyOnKeyboard found;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int perCode = map->keysyms_per_keycode;
        // The first group's two levels: plain and with Shift.
        for (int i = 0; i < count * perCode && !found.code; ++i)
            if (syms[i] == keysym && i % perCode < 2)
                found = {std::uint8_t(setup->min_keycode + i / perCode), i % perCode == 1};
    }
    std::free(map);
    return found;
}

constexpr std::uint32_t Return = 0xff0d, Escape = 0xff1b, Tab = 0xff09, Space = 0x20, ShiftKey = 0xffe1,
                        ControlKey = 0xffe3, Up = 0xff52, Down = 0xff54, End = 0xff57;

// The keysym of a key Qt names; 0 for one the tests do not press.
inline std::uint32_t keysymOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
        return Return;
    case Qt::Key_Escape:
        return Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_End:
        return End;
    default:
        // Latin-1 keys: Qt's code is the upper case letter, the keysym of the plain key the lower.
        return key >= 0x20 && key < 0x7f ? std::uint32_t(QChar(key).toLower().unicode()) : 0;
    }
}

// A key pressed and let go, with Shift held about it where `shift` says or the keysym needs it, and
// Control where `control` says: the server gives it to its focus window.
inline void key(std::uint32_t keysym, bool shift = false, bool control = false)
{
    const KeyOnKeyboard pressed = keyFor(keysym);
    const std::uint8_t shiftCode = keyFor(ShiftKey).code, controlCode = keyFor(ControlKey).code;
    shift = shift || pressed.shifted;
    if (control)
        fake(XCB_KEY_PRESS, controlCode);
    if (shift)
        fake(XCB_KEY_PRESS, shiftCode);
    fake(XCB_KEY_PRESS, pressed.code);
    fake(XCB_KEY_RELEASE, pressed.code);
    if (shift)
        fake(XCB_KEY_RELEASE, shiftCode);
    if (control)
        fake(XCB_KEY_RELEASE, controlCode);
}

// A key Qt names, with Shift and Control as `modifiers` says; Shift+Tab for Qt's Backtab.
inline void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    key(keysymOf(which), (modifiers & Qt::ShiftModifier) || which == Qt::Key_Backtab,
        bool(modifiers & Qt::ControlModifier));
}

// Text typed character by character on the server's keyboard.
inline void type(const std::string& text)
{
    for (const char c : text)
        key(std::uint32_t(static_cast<unsigned char>(c)));
}

}  // namespace xinput
