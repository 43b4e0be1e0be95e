#include "toolkit/qt/qt_gate.h"

#include <algorithm>
#include <optional>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>

#include "toolkit/program.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_window.h"

namespace tk::qt {

namespace {

bool isTopLevel(const QObject* target)
{
    return target->isWindowType() || (target->isWidgetType() && static_cast<const QWidget*>(target)->isWindow());
}

// The events the gate takes before any widget sees them: the user's input, and close requests from
// the window system (the face itself never closes a widget). Moves, resizes and window states reach
// the widgets applied already; the widgets ask the gate about those.
std::optional<Arrival> arrivalOf(const QObject* target, QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return Arrival::UserInput;
    case QEvent::Close:
        if (isTopLevel(target))
            return Arrival::CloseRequest;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// A dialog of the face's own or of a service (a message box, the colour chooser, Save As) runs modally
// on the stack of the code that opened it; once it is hidden it has its answer, and once it is gone
// that code has it too.
bool isAnsweredDialog(QObject* target, const QEvent& event)
{
    if (event.type() != QEvent::Hide || !target->isWidgetType())
        return false;
    auto* dialog = qobject_cast<QDialog*>(target);
    return dialog && dialog->isWindow() && dialog->isModal() && !dialog->property("answered").toBool();
}

// A copy of the event that stays as it came: Qt shares a pointer's position between every event of
// that pointer, so a copy left as it is would take the place of every later click.
std::unique_ptr<QEvent> keptAsItCame(const QEvent& event)
{
    std::unique_ptr<QEvent> kept(event.clone());
    if (kept->isPointerEvent()) {
        auto& pointer = static_cast<QPointerEvent&>(*kept);
        for (qsizetype i = 0; i < pointer.pointCount(); ++i)
            QMutableEventPoint::detach(pointer.point(i));
    }
    return kept;
}

constexpr bool isWindowChange(Arrival arrival)
{
    return arrival == Arrival::Move || arrival == Arrival::Resize || arrival == Arrival::WindowState;
}

}  // namespace

InputGate::InputGate(QtFace& face) : face_(face) { QCoreApplication::instance()->installEventFilter(this); }

InputGate::~InputGate() = default;

GateMode InputGate::mode() const { return face_.program().ended() ? GateMode::Ended : modes_.back(); }

void InputGate::leave(GateMode mode)
{
    const auto last = std::find(modes_.rbegin(), modes_.rend(), mode);
    if (last != modes_.rend() && std::next(last) != modes_.rend())
        modes_.erase(std::next(last).base());
}

std::size_t InputGate::heldInput() const
{
    return std::size_t(
        std::count_if(held_.begin(), held_.end(), [](const Held& held) { return held.arrival == Arrival::UserInput; }));
}

bool InputGate::endsAHeldPress(const QEvent& release) const
{
    // The last held event of the same button or key says whether it is down.
    if (release.type() == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<const QMouseEvent&>(release).button();
        for (auto it = held_.rbegin(); it != held_.rend(); ++it)
            if (it->event && it->event->isPointerEvent())
                if (auto* mouse = dynamic_cast<const QMouseEvent*>(it->event.get()); mouse && mouse->button() == button)
                    return mouse->type() != QEvent::MouseButtonRelease;
    }
    if (release.type() == QEvent::KeyRelease) {
        const int key = static_cast<const QKeyEvent&>(release).key();
        for (auto it = held_.rbegin(); it != held_.rend(); ++it)
            if (it->event && (it->event->type() == QEvent::KeyPress || it->event->type() == QEvent::KeyRelease) &&
                static_cast<const QKeyEvent&>(*it->event).key() == key)
                return it->event->type() == QEvent::KeyPress;
    }
    return false;
}

void InputGate::enterAt(std::size_t level, GateMode mode)
{
    modes_.insert(modes_.begin() + std::ptrdiff_t(std::clamp<std::size_t>(level, 1, modes_.size())), mode);
}

Verdict InputGate::decide(const QObject* target, Arrival arrival, const QEvent* event) const
{
    const tk::Window* window = face_.windowOf(target);
    if (!window)
        return tk::decideArrival(mode(), arrival, {.programsWindow = false});
    const bool full = arrival == Arrival::UserInput && heldInput() >= tk::heldInputLimit;
    const auto* widget = static_cast<const WindowWidget*>(face_.widgetFor(*window));
    // What a held event sets off on its way (Qt passes a close request or a click of the window
    // system's on to the widget, a held Shift+Tab moves the focus) goes with it, unless the program
    // meanwhile stands elsewhere (a modal window or a box it opened, a wait it began).
    const tk::GateFacts facts{
        .onItsWay = delivering_ && window == delivering_->window &&
                    (arrival == delivering_->arrival || arrival == Arrival::Focus) &&
                    modes_.size() == deliveringDepth_,
        .frameRefusesState = arrival == Arrival::WindowState &&
                             static_cast<const WindowWidget*>(target)->showsStateItsFrameLacks(),
        .answeringItsClose = arrival == Arrival::CloseRequest && face_.program().answeringClose(*window),
        // On screen as the program has it and as the window system has it: a window the program
        // hides and shows again is off the screen until the window manager has put it back, and what
        // reaches it meanwhile was aimed at it before it went.
        .shown = window->loaded() && window->Visible() && widget && widget->onScreen(),
        .heldBeforeIt = !held_.empty(),
        .closeHeldForWindow = std::any_of(held_.begin(), held_.end(), [window](const Held& held) {
            return held.arrival == Arrival::CloseRequest && held.window == window;
        }),
        .heldInputFull = full,
        .endsAHeldPress = full && event && endsAHeldPress(*event),
    };
    return tk::decideArrival(mode(), arrival, facts);
}

bool InputGate::eventFilter(QObject* target, QEvent* event)
{
    if (isAnsweredDialog(target, *event)) {
        target->setProperty("answered", true);
        enter(GateMode::ModalAnswered);
        connect(target, &QObject::destroyed, this, [this] {
            leave(GateMode::ModalAnswered);
            releaseSoon();
        });
        return false;
    }
    const std::optional<Arrival> arrival = arrivalOf(target, event->type());
    if (!arrival)
        return false;
    const Verdict verdict = decide(target, *arrival, event);
    if (verdict == Verdict::Deliver)
        return false;
    if (verdict == Verdict::Hold) {
        held_.push_back({*arrival, target, keptAsItCame(*event), face_.windowOf(target)});
        releaseSoon();
    }
    // Taken, so that Qt passes it on to no other widget; a close request taken would close.
    event->setAccepted(*arrival != Arrival::CloseRequest);
    return true;
}

bool InputGate::admits(WindowWidget& widget, Arrival change)
{
    const Verdict verdict = decide(&widget, change);
    if (verdict == Verdict::Refuse && change == Arrival::WindowState)
        widget.refuseState();
    if (verdict == Verdict::Hold) {
        // One entry a window and kind: the program hears of what the widget shows when it is delivered.
        if (!holdsChange(widget, change))
            held_.push_back({change, &widget, nullptr, &widget.window()});
        releaseSoon();
    }
    return verdict == Verdict::Deliver;
}

bool InputGate::holdsChange(const WindowWidget& widget, Arrival change) const
{
    return std::any_of(held_.begin(), held_.end(), [&](const Held& held) {
        return !held.event && held.arrival == change && held.target == &widget;
    });
}

bool InputGate::admitsFocus(QObject* target) { return decide(target, Arrival::Focus) == Verdict::Deliver; }

void InputGate::releaseSoon()
{
    if (held_.empty() || scheduled_)
        return;
    scheduled_ = true;
    // Qt keeps the window system's input in a queue of its own, where nothing wakes the event loop.
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        release();
    });
}

void InputGate::deliver(Held held)
{
    if (!held.target)
        return;
    if (!held.event) {
        static_cast<WindowWidget*>(held.target.data())->tell(held.arrival);
        return;
    }
    const Held* outer = delivering_;
    const std::size_t outerDepth = deliveringDepth_;
    delivering_ = &held;
    deliveringDepth_ = modes_.size();
    // As it came: notify() keeps the event spontaneous, as the window system's are.
    QCoreApplication::instance()->notify(held.target, held.event.get());
    delivering_ = outer;
    deliveringDepth_ = outerDepth;
}

void InputGate::release()
{
    // One at a time: a handler that one of them runs may start a wait that holds input again.
    while (!held_.empty() && mode() == GateMode::Normal) {
        Held next = std::move(held_.front());
        held_.pop_front();
        deliver(std::move(next));
    }
    if (mode() == GateMode::Ended)
        drop();
}

void InputGate::releaseWindowChanges()
{
    if (mode() != GateMode::Normal)
        return;
    for (auto it = held_.begin(); it != held_.end() && mode() == GateMode::Normal;) {
        if (it->event || !isWindowChange(it->arrival)) {
            ++it;
            continue;
        }
        Held next = std::move(*it);
        it = held_.erase(it);
        const std::size_t at = std::size_t(it - held_.begin());
        deliver(std::move(next));
        // What the program did meanwhile may have changed the queue: go on from the same place.
        it = held_.begin() + std::ptrdiff_t(std::min(at, held_.size()));
    }
}

bool InputGate::answerCloses()
{
    Scope answering(*this, GateMode::AnsweringClose);
    bool any = false;
    for (;;) {
        const auto close = std::find_if(held_.begin(), held_.end(),
                                        [](const Held& held) { return held.arrival == Arrival::CloseRequest; });
        if (close == held_.end() || mode() == GateMode::Ended)
            break;
        Held next = std::move(*close);
        held_.erase(close);
        deliver(std::move(next));
        any = true;
    }
    return any;
}

}  // namespace tk::qt
