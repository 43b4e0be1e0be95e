// What a user does, sent as real input to the X server through its XTest extension, on the X tests'
// own connection (x11_server.h): the pointer moved to a widget and its button pressed there, a key of
// the server's keyboard pressed. The server delivers it as it delivers a mouse's or a keyboard's, to
// the window under the pointer or to the focus window, by way of the window manager's grabs.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>

#include <QPoint>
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

// Where the middle of `widget` is on the screen: its place in its top-level window plus that window's
// place on the server.
inline QPoint onScreen(const QWidget& widget)
{
    const QRect top = x11::rootGeometry(x11::windowOf(*widget.window()));
    return top.topLeft() + widget.mapTo(widget.window(), widget.rect().center());
}

// The pointer moved to the middle of `widget`, the left button pressed and let go there.
inline void click(const QWidget& widget)
{
    const QPoint at = onScreen(widget);
    fake(XCB_MOTION_NOTIFY, 0, at.x(), at.y());
    fake(XCB_BUTTON_PRESS, 1);
    fake(XCB_BUTTON_RELEASE, 1);
}

// The keycode the server's keyboard has for `keysym` (X11/keysymdef.h); 0 where none.
inline std::uint8_t keycodeOf(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(x11::connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        x11::connection(), xcb_get_keyboard_mapping(x11::connection(), setup->min_keycode, std::uint8_t(count)), nullptr);
    std::uint8_t found = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int perCode = map->keysyms_per_keycode;
        for (int i = 0; i < count * perCode && !found; ++i)
            if (syms[i] == keysym)
                found = std::uint8_t(setup->min_keycode + i / perCode);
    }
    std::free(map);
    return found;
}

constexpr std::uint32_t Return = 0xff0d;

// A key pressed and let go: the server gives it to its focus window.
inline void key(std::uint32_t keysym)
{
    const std::uint8_t code = keycodeOf(keysym);
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
}

}  // namespace xinput
