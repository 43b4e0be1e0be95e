#include "toolkit/qt/qt_frame_hints.h"

#include <QWidget>

#ifdef CLASSROOM_WITH_XCB
#include <cstdlib>

#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace tk::qt {

bool fixedBorder(tk::BorderStyle style)
{
    return style == tk::BorderStyle::FixedSingle || style == tk::BorderStyle::FixedDialog ||
           style == tk::BorderStyle::FixedToolWindow || style == tk::BorderStyle::None;
}

bool hasCaptionBar(const tk::Window& w)
{
    return w.borderStyle != tk::BorderStyle::None && !(fixedBorder(w.borderStyle) && !w.ControlBox && w.Caption.empty());
}

FrameHints frameHints(const tk::Window& w)
{
    FrameHints hints;
    if (!hasCaptionBar(w)) {
        if (w.borderStyle != tk::BorderStyle::None)
            hints.decorations = motif::border;
        return hints;
    }
    const bool sizable = !fixedBorder(w.borderStyle);
    hints.functions = motif::move | (sizable ? motif::resize : 0);
    hints.decorations = motif::border | motif::title | (sizable ? motif::resizeHandle : 0);
    if (w.ControlBox) {
        hints.functions |= motif::close;
        hints.decorations |= motif::menu;
        if (w.MinButton) {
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
        if (w.MinButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (w.MaxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

void applyFrameHints(QWidget& widget, const FrameHints& hints)
{
#ifdef CLASSROOM_WITH_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    const std::uint32_t data[5] = {motif::hasFunctions | motif::hasDecorations, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(widget.winId()), atom->atom, atom->atom, 32, 5,
                        data);
    std::free(atom);
    xcb_flush(connection);
#else
    (void)widget;
    (void)hints;
#endif
}

}  // namespace tk::qt
