/*
 * Works out from a window's border style, control box, caption, minimise offer and MaxButton
 * whether it has a caption bar and whether the face draws its border, and gives the Motif hints
 * and the Qt window flags for its frame. frameHints and frameFlags keep the same rules, so the
 * hints and the flags always agree.
 */
#include "toolkit/qt/qt_frame_hints.h"

namespace tk::qt {

bool fixedBorder(tk::BorderStyle style)
{
    return style == tk::BorderStyle::FixedSingle || style == tk::BorderStyle::FixedDialog ||
           style == tk::BorderStyle::FixedToolWindow || style == tk::BorderStyle::None;
}

bool hasCaptionBar(const tk::Window& w)
{
    // BorderStyle::None never has a caption bar, and a sizable border always has one. A fixed
    // border with no control box and an empty caption has none: FixedSingle, no ControlBox,
    // Caption "" gives no bar, and then drawsOwnBorder is true.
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
    // Every window with a caption bar can be moved; only a sizable one can be resized.
    hints.functions = motif::move | (sizable ? motif::resize : 0);
    hints.decorations = motif::border | motif::title | (sizable ? motif::resizeHandle : 0);
    // Close, minimise and maximise come only with the control box: MaxButton set without a
    // ControlBox adds nothing.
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
    // Both tool styles take Qt::Tool whatever ShowInTaskbar says.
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

}  // namespace tk::qt
