// What a user does, sent as real input to the X server through its XTest extension, on the X tests'
// own connection (x11_server.h): the pointer moved to a widget and its button pressed there, a key of
// the server's keyboard pressed, text typed. The server delivers it as it delivers a mouse's or a
// keyboard's, to the window under the pointer or to the focus window, by way of the window manager's
// grabs.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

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

// Where the server's keyboard has `keysym` (X11/keysymdef.h): its keycode (0 where none), and whether
// Shift gives it there.
struct KeyPlace {
    std::uint8_t code = 0;
    bool shifted = false;
};
inline KeyPlace placeOf(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(x11::connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        x11::connection(), xcb_get_keyboard_mapping(x11::connection(), setup->min_keycode, std::uint8_t(count)), nullptr);
    KeyPlace found;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int perCode = map->keysyms_per_keycode;
        for (int i = 0; i < count * perCode && !found.code; ++i)
            if (syms[i] == keysym)
                found = {std::uint8_t(setup->min_keycode + i / perCode), i % perCode == 1};
    }
    std::free(map);
    return found;
}

constexpr std::uint32_t Return = 0xff0d, Escape = 0xff1b, Up = 0xff52, Down = 0xff54, End = 0xff57, Shift = 0xffe1;

// A key pressed and let go, with Shift held where the keyboard needs it: the server gives it to its
// focus window.
inline void key(std::uint32_t keysym)
{
    const KeyPlace place = placeOf(keysym);
    const std::uint8_t shift = place.shifted ? placeOf(Shift).code : 0;
    if (shift)
        fake(XCB_KEY_PRESS, shift);
    fake(XCB_KEY_PRESS, place.code);
    fake(XCB_KEY_RELEASE, place.code);
    if (shift)
        fake(XCB_KEY_RELEASE, shift);
}

// Text typed on the keyboard, a key a character: printable ASCII, whose keysyms are its codes.
inline void type(std::string_view text)
{
    for (const char c : text)
        key(std::uint32_t(static_cast<unsigned char>(c)));
}

}  // namespace xinput
