// The one place that decides what becomes of what the window system sends while the program may not be
// able to take it: a wait that runs no handlers, a close answered inside such a wait, a modal window
// answered whose opener has not resumed yet, and the program's end. The window and control widgets
// only ask; the rules for what a user may do (which window may be closed, minimised, maximised) are
// the program's, behind its user* calls.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include <QEvent>
#include <QObject>
#include <QPointer>


namespace tk {
class Window;
}

namespace tk::qt {

class QtFace;
class WindowWidget;

// Where the face stands.
enum class GateMode {
    Normal,          // handlers run: what comes goes to the program at once
    Waiting,         // a wait that takes no events: no handler may run
    AnsweringClose,  // a close request answered inside such a wait: only its question takes input
    ModalAnswered,   // a modal window or box is answered and the code that opened it has not resumed
    Delivering,      // held input going to the program, in the order it came
    Ended,           // the program has ended
};

// What the window system sends to one of the program's windows.
enum class Arrival {
    UserInput,     // a click, a key, the wheel
    CloseRequest,  // the window manager's close box
    Move,          // the window's place, already on screen
    Resize,        // its size, already on screen
    WindowState,   // minimised, maximised or normal, already on screen
    Focus,         // the keyboard focus moved by the window system
};

enum class Verdict {
    Deliver,  // to the program now
    Hold,     // kept, in order, and delivered once the program can take it
    Refuse,   // ignored: the window system is told no
    Drop,     // gone; the face shows the program's own state again
};

// The rules, one row a mode, one column an arrival (in the order declared above). Before the table:
// the face's own dialogs always take their input; a close request of a window whose close is being
// answered is refused; a minimise or maximise of a window whose frame has no such box is refused, also
// in a wait, as the program would refuse it anyway (Window::frameRefuses); the user's input to a window
// off the screen is dropped; in Normal, what comes while something is held waits behind it; and a
// close request of a window that has one held already adds nothing (a second click on the close box
// during a wait asks once).
inline constexpr int arrivalKinds = 6;
inline constexpr std::array<std::array<Verdict, arrivalKinds>, 6> gateTable = {{
    // UserInput       CloseRequest     Move             Resize           WindowState      Focus
    {Verdict::Deliver, Verdict::Deliver, Verdict::Deliver, Verdict::Deliver, Verdict::Deliver, Verdict::Deliver},  // Normal
    {Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Drop},                    // Waiting
    {Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Drop},                    // AnsweringClose
    {Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Hold, Verdict::Drop},                    // ModalAnswered
    {Verdict::Deliver, Verdict::Deliver, Verdict::Deliver, Verdict::Deliver, Verdict::Deliver, Verdict::Deliver},  // Delivering
    {Verdict::Drop, Verdict::Drop, Verdict::Drop, Verdict::Drop, Verdict::Drop, Verdict::Drop},                    // Ended
}};

constexpr Verdict verdictFor(GateMode mode, Arrival arrival)
{
    return gateTable[std::size_t(mode)][std::size_t(arrival)];
}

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
    // Leaves the innermost stand in `mode`: a modal window answered inside a wait outlasts the wait.
    void leave(GateMode mode);

    // A change the window system made to a window widget (Move, Resize or WindowState, on screen
    // already): whether the program hears of it now. A change held is told again, through the widget,
    // when it is delivered, with what the widget shows then; a state refused is put back through it.
    bool admits(WindowWidget& widget, Arrival change);
    // Whether a focus change of the window system's may run the program's handlers now.
    bool admitsFocus(QObject* target);

    bool holds() const { return !held_.empty(); }
    // Whether a change of the widget's (Move, Resize or WindowState) waits to be told.
    bool holdsChange(const WindowWidget& widget, Arrival change) const;
    // Delivers what is held at the next event processing, not in the middle of the running code.
    void releaseSoon();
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
    Verdict decide(const QObject* target, Arrival arrival) const;
    void deliver(Held held);
    void release();

    QtFace& face_;
    std::vector<GateMode> modes_{GateMode::Normal};
    std::deque<Held> held_;
    const Held* delivering_ = nullptr;    // the held event on its way to the program
    std::size_t deliveringDepth_ = 0;     // how many stands the face was in when it set off
    bool scheduled_ = false;
};

}  // namespace tk::qt
