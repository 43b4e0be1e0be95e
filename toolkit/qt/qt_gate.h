// The one place that decides what becomes of what the window system sends while the program may not be
// able to take it: a wait that runs no handlers, a close answered inside such a wait, a modal window
// answered whose opener has not resumed yet, and the program's end. The window and control widgets
// only ask; the rules for what a user may do (which window may be closed, minimised, maximised) are
// the program's, behind its user* calls.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <QEvent>
#include <QObject>
#include <QPointer>

#include "toolkit/gate.h"

namespace tk {
class Window;
}

namespace tk::qt {

class QtFace;
class WindowWidget;

using tk::Arrival;
using tk::GateMode;
using tk::Verdict;

class InputGate : public QObject {
public:
    // Watches every event of the application from now on.
    explicit InputGate(QtFace& face);
    ~InputGate() override;

    GateMode mode() const;

    // The face stands in `mode` until the scope ends; scopes nest.
    class Scope {
    public:
        Scope(InputGate& gate, GateMode mode) : gate_(gate), mode_(mode) { gate_.enter(mode_); }
        ~Scope() { gate_.leave(mode_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        InputGate& gate_;
        GateMode mode_;
    };
    void enter(GateMode mode) { modes_.push_back(mode); }
    // Stands in `mode` from `level` (how many stands there were when the code it is for began) on: the
    // stands the code above it took since (a modal window it opened, a wait) go on ruling until they end.
    void enterAt(std::size_t level, GateMode mode);
    std::size_t level() const { return modes_.size(); }
    // Leaves the innermost stand in `mode`: a modal window answered inside a wait outlasts the wait.
    void leave(GateMode mode);

    // A change the window system made to a window widget (Move, Resize or WindowState, on screen
    // already): whether the program hears of it now. A change held is told again, through the widget,
    // when it is delivered, with what the widget shows then; a state refused is put back through it.
    bool admits(WindowWidget& widget, Arrival change);
    // Whether a focus change of the window system's may run the program's handlers now.
    bool admitsFocus(QObject* target);

    bool holds() const { return !held_.empty(); }
    // How many clicks, keys and turns of the wheel are held (a window's close and changes add one each
    // at most).
    std::size_t heldInput() const;
    // Whether a change of the widget's (Move, Resize or WindowState) waits to be told.
    bool holdsChange(const WindowWidget& widget, Arrival change) const;
    // Delivers what is held at the next event processing, not in the middle of the running code.
    void releaseSoon();
    // Delivers what is held now, in the order it came, while the program takes input: at the start of
    // every pass of the event loop that runs the program's handlers, so that held input never waits
    // on a timer that may fire in a pass that takes none.
    void release();
    // At the end of a wait: the program hears now of the window changes held, so that what it draws
    // next fits the window as it is. Clicks, keys and closes stay held until the next event processing.
    void releaseWindowChanges();
    // Inside a wait: the close requests held are answered, oldest first, each before the next.
    // Returns whether there was any.
    bool answerCloses();
    void drop() { held_.clear(); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    struct Held {
        Arrival arrival;
        QPointer<QObject> target;       // the event's target, or the window widget changed
        std::unique_ptr<QEvent> event;  // user input and close requests as they came
        const tk::Window* window;       // the program's window it is for
    };
    // `event`: the user's input as it came, where the arrival is that.
    Verdict decide(const QObject* target, Arrival arrival, const QEvent* event = nullptr) const;
    bool endsAHeldPress(const QEvent& release) const;
    void deliver(Held held);

    QtFace& face_;
    std::vector<GateMode> modes_{GateMode::Normal};
    std::deque<Held> held_;
    const Held* delivering_ = nullptr;    // the held event on its way to the program
    std::size_t deliveringDepth_ = 0;     // how many stands the face was in when it set off
    bool scheduled_ = false;
};

}  // namespace tk::qt
