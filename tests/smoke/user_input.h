// What a user does, sent to the program by the road the window system takes: queued in Qt's window
// system queue (QWindowSystemInterface), as the platform plugin queues what the X server or the
// compositor reports, and taken from there when the program's event loop takes input. Nothing here
// hands an event to a widget: a wait that takes no input leaves it in the queue, as it leaves the
// user's real input.
//
// Clicks and keys are addressed as the window system addresses them: a click to the top-level window
// under the pointer at the point of the widget, keys to the window that has the keyboard.
#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace user {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// The top-level window the window system knows `widget` by, and the point of the widget in it.
inline QWindow* windowOf(const QWidget* widget) { return widget->window()->windowHandle(); }

inline QPointF inWindow(const QWidget* widget, QPoint at)
{
    return QPointF(widget->mapTo(widget->window(), at.isNull() ? widget->rect().center() : at));
}

inline void mouse(QWidget* widget, QPoint at, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = windowOf(widget);
    const QPointF local = inWindow(widget, at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, window->mapToGlobal(local), held, button, type,
                                                     modifiers);
}

// A press and a release of the left button at `at` in `widget` (its middle by default).
inline void click(QWidget* widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, modifiers);
    mouse(widget, at, QEvent::MouseButtonRelease, Qt::LeftButton, modifiers);
}

// Two clicks in quick succession, which Qt takes for a double click.
inline void doubleClick(QWidget* widget, QPoint at = {})
{
    click(widget, at);
    click(widget, at);
}

// The text a key types, as the keyboard layout gives it.
inline QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backtab:
        return {};
    case Qt::Key_Escape:
        return QString(QChar(0x1b));
    case Qt::Key_Backspace:
        return QString(QChar(0x08));
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        break;
    }
    if (key >= 0x20 && key < 0x7f) {
        const QChar c(key);
        return QString(modifiers & Qt::ShiftModifier ? c.toUpper() : c.toLower());
    }
    return {};
}

// A key pressed and let go in `window`, the window the window system gives the keyboard to.
inline void keyTo(QWindow* window, Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!window)
        return;
    const QString text = keyText(which, modifiers);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, which, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, which, modifiers, text);
}

// A key pressed and let go in the window that has the keyboard (nowhere, as on a real screen, when no
// window of the program has it).
inline void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    keyTo(QGuiApplication::focusWindow(), which, modifiers);
}

// Text typed character by character into `window`.
inline void typeTo(QWindow* window, const QString& text)
{
    if (!window)
        return;
    for (const QChar c : text) {
        const int code = c.toUpper().unicode();
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, code, modifiers, QString(c));
        QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, code, modifiers, QString(c));
    }
}

// Text typed character by character into the window that has the keyboard.
inline void type(const QString& text) { typeTo(QGuiApplication::focusWindow(), text); }

// The window manager gave the window the keyboard: the user clicked into it or switched to it; none
// (nullptr) when it took the keyboard from the program's windows.
inline void activate(QWidget* window)
{
    QWindowSystemInterface::handleWindowActivated<Queued>(window ? window->windowHandle() : nullptr,
                                                          Qt::ActiveWindowFocusReason);
}

// The window manager's close box of a top-level window.
inline void closeBox(QWidget* window) { QWindowSystemInterface::handleCloseEvent<Queued>(window->windowHandle()); }

// The window manager gave the window a new state (minimised, maximised, normal): on screen already.
inline void setState(QWidget* window, Qt::WindowStates state)
{
    QWindowSystemInterface::handleWindowStateChanged<Queued>(window->windowHandle(), state);
}

// The user maximised the window: the window manager gives it the maximised state and the free area of
// its screen.
inline void maximise(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    setState(window, Qt::WindowMaximized);
    QWindowSystemInterface::handleGeometryChange<Queued>(handle, handle->screen()->availableGeometry());
}

// The user dragged the window's frame to a new size: on screen already.
inline void resize(QWidget* window, QSize size)
{
    QWindow* handle = window->windowHandle();
    QWindowSystemInterface::handleGeometryChange<Queued>(handle, QRect(handle->geometry().topLeft(), size));
}

// The user restored the window from maximised or minimised: the window manager gives it the normal
// state and back its size of before.
inline void restore(QWidget* window, QSize size)
{
    setState(window, Qt::WindowNoState);
    resize(window, size);
}

}  // namespace user
