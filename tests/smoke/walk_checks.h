// What a walk compares after each step: the window system read on one side (widgets, Qt's windows, and
// on X the server's own properties), the program's objects on the other. Each comparison says what
// differs, one line a difference; empty means the screen shows what the program says.
//
// Compared only once the face holds no input and is in no wait: until held input is delivered the
// program has not heard of it, and may rightly show other than the window system.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringView>
#include <QTextBrowser>
#include <QWidget>
#include <QWindow>

#include "toolkit/program.h"
#include "x11_server.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_window.h"

namespace walk {

// A window as a report names it: the program's window name, or the kind and title of another window.
inline std::string windowName(const QWindow* window)
{
    if (!window)
        return "(no window)";
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) {
            if (auto* ours = dynamic_cast<tk::qt::WindowWidget*>(w))
                return ours->window().name();
            return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
        }
    return std::string(window->metaObject()->className()) + " \"" + window->title().toStdString() + "\"";
}

inline bool withoutWindowManager() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The window that has the keyboard: on an X server the window the server sends keys to, whatever Qt
// believes; offscreen, where no window manager activates a window that is clicked or shown again, the
// walk does it, for Qt's widgets (see Walk::activate): there the window they have for the active one.
inline QWindow* keyboardWindow()
{
    if (x11::connection()) {
        const xcb_window_t focus = x11::inputFocus();
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && xcb_window_t(w->winId()) == focus)
                return w;
        return nullptr;
    }
    if (withoutWindowManager())
        if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
            return active->windowHandle();
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible() ? focus : nullptr;
}

inline bool isProgramWindow(const QWidget* widget) { return dynamic_cast<const tk::qt::WindowWidget*>(widget); }

// The window system on X: a window's WM_TRANSIENT_FOR as the server holds it (0 for none). Empty
// elsewhere, where the window system is Qt's own record.
inline std::optional<std::uint32_t> serverTransientFor(QWindow* window)
{
    if (!x11::connection())
        return std::nullopt;
    return x11::transientFor(xcb_window_t(window->winId()));
}

class ScreenChecks : public QObject {
public:
    ScreenChecks(tk::Program& program, tk::qt::QtFace& face, const tk::Window& main)
        : program_(program), face_(face), main_(main)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Every difference between the window system and the program, one line each.
    std::string mismatch() const
    {
        std::ostringstream out;
        windows(out);
        controls(out);
        keyboard(out);
        owners(out);
        someWindowTakesInput(out);
        return out.str();
    }

protected:
    // A modal window's owner is the window it is opened over: the nearest window still shown below it
    // among the modal windows, else the main window. Taken when the modal window comes on screen as the
    // program shows it; not when the window manager brings it back from an icon, where Qt sends a
    // spontaneous show to each window of a chain the manager made icons with their owner (openbox), in
    // the order the manager maps them: no opening, and the owners stay as they were.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !target->isWidgetType() ||
            !static_cast<QWidget*>(target)->isWindow())
            return false;
        auto* widget = dynamic_cast<tk::qt::WindowWidget*>(target);
        if (!widget || !widget->window().isModal())
            return false;
        tk::Window* opened = &widget->window();
        std::erase_if(modals_, [opened](const tk::Window* w) { return w == opened || !w->isModal(); });
        const tk::Window* owner = &main_;
        for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
            if ((*it)->loaded() && (*it)->Visible()) {
                owner = *it;
                break;
            }
        modals_.push_back(opened);
        owners_[opened] = owner;
        return false;
    }

private:
    // A window's state as the window system has it: on an X server, as the window manager holds it.
    static tk::WindowState shownState(const QWidget& window)
    {
        if (!x11::connection())
            return stateOf(window.windowHandle()->windowStates());
        switch (x11::shownState(x11::windowOf(window))) {
        case x11::ShownState::Minimised:
            return tk::WindowState::Minimized;
        case x11::ShownState::Maximised:
            return tk::WindowState::Maximized;
        case x11::ShownState::Normal:
            break;
        }
        return tk::WindowState::Normal;
    }
    static tk::WindowState stateOf(Qt::WindowStates states)
    {
        if (states & Qt::WindowMinimized)
            return tk::WindowState::Minimized;
        if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return tk::WindowState::Maximized;
        return tk::WindowState::Normal;
    }
    static const char* nameOf(tk::WindowState state)
    {
        return state == tk::WindowState::Minimized ? "minimised" : state == tk::WindowState::Maximized ? "maximised" : "normal";
    }
    static int charactersIn(const QString& text, qsizetype units)
    {
        return int(QStringView(text).left(std::max<qsizetype>(units, 0)).toUcs4().size());
    }
    // A text as a report shows it: where it first differs from `other`, a little around it.
    static std::string around(const QString& text, const QString& other)
    {
        qsizetype at = 0;
        while (at < text.size() && at < other.size() && text[at] == other[at])
            ++at;
        const qsizetype from = std::max<qsizetype>(0, at - 20);
        QString shown = text.mid(from, 50);
        shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        return std::string(from > 0 ? "..." : "") + "\"" + shown.toStdString() + "\"" +
               (from + 50 < text.size() ? "..." : "") + " (" + std::to_string(text.size()) + " long, differs at " +
               std::to_string(at) + ")";
    }

    tk::qt::WindowWidget* shownWidget(const tk::Window& w) const
    {
        auto* widget = dynamic_cast<tk::qt::WindowWidget*>(face_.widgetFor(w));
        return widget && widget->isVisible() ? widget : nullptr;
    }
    static bool shown(const tk::Window& w) { return w.loaded() && w.Visible(); }

    // Whether the window a window stands over is minimised, on screen and in the program: window
    // managers minimise a window's owned windows with it.
    bool ownerMinimised(const QWidget& widget) const
    {
        const QWindow* owner = widget.windowHandle()->transientParent();
        const tk::Window* window = owner ? face_.windowOf(owner) : nullptr;
        const tk::qt::WindowWidget* ownerWidget = window ? shownWidget(*window) : nullptr;
        return ownerWidget && window->windowState() == tk::WindowState::Minimized &&
               shownState(*ownerWidget) == tk::WindowState::Minimized;
    }

    // Whether a window's widget is on screen: on an X server, whether the window manager shows it (as a
    // window, or as an icon it still manages), whatever Qt believes. A manager may leave WM_STATE on a
    // window the program withdrew (the icon state where it was minimised; fluxbox the normal state
    // too), and drop the window all the same: one that is unmapped and out of the manager's client
    // list is gone.
    bool onScreen(const tk::Window& w) const
    {
        QWidget* widget = face_.widgetFor(w);
        if (!widget || !x11::connection())
            return widget && widget->isVisible();
        const auto native = xcb_window_t(widget->internalWinId());
        if (!native)
            return false;
        if (x11::withdrawn(native))
            return false;
        const x11::WmState state = x11::wmState(native);
        return state == x11::WmState::Normal || state == x11::WmState::Iconic;
    }

    // Each window's visibility, state and client size.
    void windows(std::ostream& out) const
    {
        for (tk::Window* w : program_.windows()) {
            const bool inProgram = shown(*w);
            if (onScreen(*w) != inProgram) {
                out << "  " << w->name() << ": " << (inProgram ? "not on screen" : "on screen") << ", the program has it "
                    << (inProgram ? "shown" : w->loaded() ? "hidden" : "unloaded") << "\n";
                continue;
            }
            tk::qt::WindowWidget* widget = shownWidget(*w);
            if (!inProgram || !widget)
                continue;
            const tk::WindowState state = shownState(*widget);
            if (state != w->windowState()) {
                if (state != tk::WindowState::Minimized || !ownerMinimised(*widget))
                    out << "  " << w->name() << ": " << nameOf(state) << " on screen, " << nameOf(w->windowState())
                        << " in the program\n";
                continue;
            }
            if (state != tk::WindowState::Normal)
                continue;
            const QSize client = widget->inner()->size();
            const QSize model(face_.px(w->ScaleWidth()), face_.px(w->ScaleHeight()));
            if (client != model)
                out << "  " << w->name() << ": client area " << client.width() << "x" << client.height()
                    << " on screen, " << model.width() << "x" << model.height() << " in the program\n";
        }
    }

    // Each control of a shown window: shown or not, enabled or not (with its containers and its
    // window), and a text box's text and selection.
    void controls(std::ostream& out) const
    {
        for (tk::Window* w : program_.windows()) {
            if (!shown(*w) || !shownWidget(*w))
                continue;
            for (tk::Control* c : w->controls()) {
                QWidget* widget = face_.widgetFor(*c);
                if (!widget)
                    continue;
                const std::string name = w->name() + "." + c->name();
                if (widget->isVisible() != c->shownOnScreen()) {
                    out << "  " << name << ": " << (widget->isVisible() ? "shown" : "hidden") << " on screen, "
                        << (c->shownOnScreen() ? "shown" : "hidden") << " in the program\n";
                    continue;
                }
                if (!widget->isVisible())
                    continue;
                bool enabled = w->Enabled();
                for (const tk::Control* k = c; k; k = k->Container)
                    enabled = enabled && k->Enabled;
                if (widget->isEnabled() != enabled)
                    out << "  " << name << ": " << (widget->isEnabled() ? "enabled" : "disabled") << " on screen, "
                        << (enabled ? "enabled" : "disabled") << " in the program\n";
                if (c->kind() == tk::ControlKind::TextBox)
                    text(out, name, static_cast<const tk::TextBox&>(*c), widget,
                         c->hasFocus() && shownWidget(*w)->focusWidget() == widget);
            }
        }
    }

    // The selection is compared in the box that has its window's focus: Qt's box drops its selection
    // when the focus leaves it, the program keeps it, and neither is seen until the focus is back.
    static void text(std::ostream& out, const std::string& name, const tk::TextBox& box, QWidget* widget, bool focused)
    {
        const QString model = QString::fromStdString(box.Text);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
            const QString onScreen = lines->toPlainText();
            QString expected = model;
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (onScreen != expected)
                out << "  " << name << ": text " << around(onScreen, expected) << " on screen, "
                    << around(expected, onScreen) << " in the program\n";
            return;
        }
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit)
            return;
        const QString onScreen = edit->text();
        if (onScreen != model) {
            out << "  " << name << ": text " << around(onScreen, model) << " on screen, " << around(model, onScreen)
                << " in the program\n";
            return;
        }
        if (!focused)
            return;
        int start = charactersIn(onScreen, edit->cursorPosition()), length = 0;
        if (edit->hasSelectedText()) {
            start = charactersIn(onScreen, edit->selectionStart());
            length = charactersIn(onScreen, edit->selectionEnd()) - start;
        }
        if (start != box.SelStart() || length != box.SelLength())
            out << "  " << name << ": selection " << start << "+" << length << " on screen, " << box.SelStart() << "+"
                << box.SelLength() << " in the program (text \"" << box.Text << "\")\n";
    }

    // The window that has the keyboard and its focused widget: the program's modal window in front if
    // it has one, else one of its windows that takes input, with the control the program focused.
    void keyboard(std::ostream& out) const
    {
        QWindow* keys = keyboardWindow();
        QWidget* qtModal = QApplication::activeModalWidget();
        if (qtModal && !isProgramWindow(qtModal)) {
            // A dialog of Qt's (a message box, Save As) answers for the program, which waits for it.
            if (keys && keys != qtModal->windowHandle())
                out << "  the keyboard is in " << windowName(keys) << ", not in the open "
                    << windowName(qtModal->windowHandle()) << "\n";
            return;
        }
        const tk::Window* modal = program_.topModal();
        if (!keys) {
            // Only a window manager gives the keyboard to the window left in front when another goes;
            // without one (offscreen) it is nobody's until a window is shown or activated.
            // A modal window minimised with its owner waits for the owner (see windows()).
            const tk::qt::WindowWidget* front = modal ? shownWidget(*modal) : nullptr;
            if (front && shownState(*front) != tk::WindowState::Minimized && !withoutWindowManager())
                out << "  no window has the keyboard; the program's modal " << modal->name() << " is in front\n";
            return;
        }
        const tk::Window* window = face_.windowOf(keys);
        if (!window) {
            // The help window, which a modal window owns while it is in front (see owners()).
            return;
        }
        if (modal && window != modal) {
            out << "  the keyboard is in " << window->name() << ", behind the program's modal " << modal->name() << "\n";
            return;
        }
        if (!program_.takesInput(*window)) {
            // Where the user has made every window that takes input an icon, the window manager gives
            // the keyboard to one of those left: it is nobody's to take until one comes back.
            const std::string takingInput = windowsTakingInputOnScreen();
            if (takingInput.empty())
                return;
            out << "  the keyboard is in " << window->name() << ", which takes no input in the program ("
                << (!shown(*window) ? "not shown" : !window->Enabled() ? "disabled" : "behind a modal window")
                << "); taking input:" << takingInput << "\n";
            return;
        }
        // Keys go to the window's focus widget. The application's focus widget, which shows the focus
        // mark, is the same once the window is active; without a window manager (offscreen) a window
        // shown again is never activated again, since it was never deactivated when it went.
        QWidget* keysGoTo = face_.widgetFor(*window)->focusWidget();
        if (!withoutWindowManager() && QApplication::focusWidget() != keysGoTo) {
            out << "  " << window->name() << " has the keyboard, its keys go to " << widgetName(keysGoTo)
                << ", the focus mark is on " << widgetName(QApplication::focusWidget()) << " (Qt's widgets have "
                << windowName(QApplication::activeWindow() ? QApplication::activeWindow()->windowHandle() : nullptr)
                << " for the active window, Qt's focus window is " << windowName(QGuiApplication::focusWindow()) << ")\n";
            return;
        }
        const tk::Control* focus = window->focused();
        QWidget* expected = focus ? face_.widgetFor(*focus) : nullptr;
        const bool inExpected = expected && keysGoTo &&
                                (keysGoTo == expected || expected->isAncestorOf(keysGoTo) ||
                                 expected->focusProxy() == keysGoTo);
        if (focus && !inExpected)
            out << "  " << window->name() << " has the keyboard with the focus on " << widgetName(keysGoTo)
                << ", the program's is on " << focus->name() << " ("
                << (!expected                 ? "no widget"
                    : !expected->isVisible()  ? "hidden on screen"
                    : !expected->isEnabled()  ? "disabled on screen"
                                              : "shown and enabled on screen")
                << ")\n";
        else if (!focus && keysGoTo && controlOf(*window, keysGoTo))
            out << "  " << window->name() << " has the keyboard with the focus on " << widgetName(keysGoTo)
                << ", the program focuses no control\n";
    }

    // The windows that take input and are not icons on screen, each with its state there.
    std::string windowsTakingInputOnScreen() const
    {
        std::string out;
        for (tk::Window* w : program_.windows())
            if (const QWidget* widget = shownWidget(*w); widget && program_.takesInput(*w)) {
                const tk::WindowState state = shownState(*widget);
                if (state != tk::WindowState::Minimized)
                    out += " " + w->name() + " (" + nameOf(state) + ")";
            }
        return out;
    }

    static std::string widgetName(const QWidget* widget)
    {
        if (!widget)
            return "nothing";
        const std::string name = widget->objectName().toStdString();
        return name.empty() ? std::string(widget->metaObject()->className()) : name;
    }
    const tk::Control* controlOf(const tk::Window& window, const QWidget* widget) const
    {
        for (const tk::Control* c : window.controls())
            if (QWidget* shownBy = face_.widgetFor(*c); shownBy && (shownBy == widget || shownBy->isAncestorOf(widget)))
                return c;
        return nullptr;
    }

    // Each shown window's owner, as Qt has it (its transient parent) and on X as the server has it
    // (WM_TRANSIENT_FOR): a modal window's is the window it was opened over; the help window's is the
    // main window or the modal window in front; a dialog of Qt's belongs to the program's window in
    // front, or to the dialog it was opened from.
    void owners(std::ostream& out) const
    {
        const tk::Window* modal = program_.topModal();
        QWidget* front = modal && shown(*modal) ? shownWidget(*modal) : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !top->windowHandle() || top->windowType() == Qt::Popup ||
                top->windowType() == Qt::ToolTip)
                continue;
            QWindow* handle = top->windowHandle();
            const std::string name = windowName(handle);
            std::vector<QWindow*> allowed;
            if (auto* ours = dynamic_cast<tk::qt::WindowWidget*>(top)) {
                if (!ours->window().isModal())
                    continue;
                const auto owner = owners_.find(&ours->window());
                if (owner == owners_.end()) {
                    out << "  " << name << ": a modal window the walk did not see open\n";
                    continue;
                }
                if (QWidget* widget = face_.widgetFor(*owner->second))
                    allowed.push_back(widget->windowHandle());
            } else if (qobject_cast<QTextBrowser*>(top)) {
                if (QWidget* widget = shownWidget(main_))
                    allowed.push_back(widget->windowHandle());
                if (front)
                    allowed.push_back(front->windowHandle());
            } else {
                // The program's window in front, or the dialog it came from. With no modal window in
                // front, one of the program's windows that takes input, or none: on X an unowned
                // dialog stands over all the program's windows.
                if (!front && !handle->transientParent())
                    continue;
                for (QWidget* other : QApplication::topLevelWidgets())
                    if (other != top && other->isVisible() && other->windowHandle() &&
                        (!isProgramWindow(other) ? !qobject_cast<QTextBrowser*>(other)
                         : front                 ? other == front
                                                 : program_.takesInput(static_cast<tk::qt::WindowWidget*>(other)->window())))
                        allowed.push_back(other->windowHandle());
            }
            QWindow* owner = handle->transientParent();
            if (std::find(allowed.begin(), allowed.end(), owner) == allowed.end() || !owner) {
                out << "  " << name << ": owned by " << windowName(owner) << " in Qt, the program's owner is "
                    << names(allowed) << "\n";
                continue;
            }
            if (const std::optional<std::uint32_t> server = serverTransientFor(handle); server && *server != owner->winId())
                out << "  " << name << ": WM_TRANSIENT_FOR on the X server is " << *server << ", its owner "
                    << windowName(owner) << " is " << owner->winId() << "\n";
        }
    }

    static std::string names(const std::vector<QWindow*>& windows)
    {
        std::string out;
        for (QWindow* w : windows)
            out += (out.empty() ? "" : " or ") + windowName(w);
        return out.empty() ? "none of the windows shown" : out;
    }

    // Unless it waits, the program has a window that takes input, and the window system lets it take
    // it: a program whose windows are all disabled, or all behind a modal window that is not on
    // screen, is stuck.
    void someWindowTakesInput(std::ostream& out) const
    {
        QWidget* qtModal = QApplication::activeModalWidget();
        if (qtModal && !isProgramWindow(qtModal))
            return;  // a dialog of Qt's takes it, for the program
        bool inProgram = false, onScreen = false;
        for (tk::Window* w : program_.windows()) {
            if (!program_.takesInput(*w))
                continue;
            inProgram = true;
            if (QWidget* widget = shownWidget(*w); widget && widget->isEnabled() && (!qtModal || qtModal == widget))
                onScreen = true;
        }
        if (inProgram && onScreen)
            return;
        out << "  no window takes input " << (inProgram ? "on screen" : "in the program") << ":";
        if (const tk::Window* modal = program_.topModal())
            out << " the program's modal window " << modal->name() << " is " << (shown(*modal) ? "shown" : "not shown")
                << ";";
        if (qtModal)
            out << " the modal window on screen is " << windowName(qtModal->windowHandle()) << ";";
        for (tk::Window* w : program_.windows())
            if (shown(*w))
                out << " " << w->name() << (w->Enabled() ? "" : " (disabled)");
        out << "\n";
    }

    tk::Program& program_;
    tk::qt::QtFace& face_;
    const tk::Window& main_;
    std::vector<const tk::Window*> modals_;  // the modal windows in the order they came on screen
    std::map<const tk::Window*, const tk::Window*> owners_;
};

}  // namespace walk
