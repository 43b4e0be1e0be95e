// What becomes of what the window system sends while the program may not be able to take it: a wait
// that runs no handlers, a close answered inside such a wait, a modal window answered whose opener has
// not resumed yet, and the program's end. A plain function of where the face stands, what came, and
// the few facts the rules before the table ask; a face applies it.
#pragma once

#include <array>
#include <cstddef>

namespace tk {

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

// The rules, one row a mode, one column an arrival (in the order declared above).
inline constexpr std::size_t arrivalKinds = 6;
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

// What the rules before the table ask of the window the arrival is for.
struct GateFacts {
    bool programsWindow = true;       // false: a dialog of the face's own, which takes its input as it comes
    bool onItsWay = false;            // set off by a held event on its way to the program (a click's focus)
    bool frameRefusesState = false;   // a minimise or maximise whose box the window's frame lacks
    bool answeringItsClose = false;   // the window's close is being answered
    bool shown = true;                // the window is loaded and on screen
    bool heldBeforeIt = false;        // input is held already
    bool closeHeldForWindow = false;  // a close request of the window is held already
    bool heldInputFull = false;       // as many clicks and keys are held as ever will be (heldInputLimit)
    bool endsAHeldPress = false;      // the release of a key or button whose press is held
};

// The most clicks, keys and turns of the wheel held at once: far more than anyone types or clicks in the
// longest wait, and few enough that a flood of them cannot take the memory or the time after the wait.
inline constexpr std::size_t heldInputLimit = 256;

// The verdict: before the table, a dialog of the face's own always takes its input; a minimise or
// maximise the window's frame does not offer is refused, also in a wait (the program refuses it
// anyway, and a window left minimised meanwhile looks stuck); a close request of a window whose close
// is being answered is refused (the window system would take the window away while the program shows
// it); the user's input to a window off the screen is dropped (the rest of a click that answered a
// modal window has nowhere to go), and so is a change of its state (a manager taking a maximised
// window off forgets its state: no change of the user's). After the table, in Normal, what comes
// while input is held waits behind it, a second close request of a window that has one held adds
// nothing (several clicks on the close box during a wait ask once), and once the held input is full,
// what comes is dropped but the release of a press held (a held click is delivered whole).
constexpr Verdict decideArrival(GateMode mode, Arrival arrival, const GateFacts& facts)
{
    if (!facts.programsWindow)
        return Verdict::Deliver;
    const GateMode current = facts.onItsWay && mode != GateMode::Ended ? GateMode::Delivering : mode;
    if (current == GateMode::Ended)
        return Verdict::Drop;
    if (arrival == Arrival::WindowState && facts.frameRefusesState)
        return Verdict::Refuse;
    if (arrival == Arrival::CloseRequest && facts.answeringItsClose)
        return Verdict::Refuse;
    if ((arrival == Arrival::UserInput || arrival == Arrival::WindowState) && current != GateMode::Delivering &&
        !facts.shown)
        return Verdict::Drop;
    Verdict verdict = verdictFor(current, arrival);
    if (verdict == Verdict::Deliver && current == GateMode::Normal && facts.heldBeforeIt)
        verdict = Verdict::Hold;
    if (verdict == Verdict::Hold && arrival == Arrival::CloseRequest && facts.closeHeldForWindow)
        verdict = Verdict::Drop;
    if (verdict == Verdict::Hold && arrival == Arrival::UserInput && facts.heldInputFull && !facts.endsAHeldPress)
        verdict = Verdict::Drop;
    return verdict;
}

}  // namespace tk
