// Where the keyboard goes among the program's top-level windows: one rule, a plain function of the few
// facts a face reads of its window system, so that it can be tried without one. A face applies it each
// time the window system changes what it depends on, and moves the keyboard only where it names another
// window than the one that has it.
#pragma once

namespace tk {

// `W` is how the face knows a top-level window; nullptr is none.
template <class W>
struct KeyboardFacts {
    W* modalInFront = nullptr;  // the modal window in front, on screen: a box or dialog, the face's or the program's
    W* holding = nullptr;       // the window that has the keyboard; nullptr: none of the program's
    bool holdingTakesInput = false;       // it takes input (not disabled, not hidden by the program)
    bool holdingStandsOverModal = false;  // it stands over the modal window in front (a question over it)
    // A window the program put on screen or asked to the front just now, which takes input and has not
    // had the keyboard since.
    W* broughtForward = nullptr;
    bool broughtForwardStandsOverModal = false;
    W* front = nullptr;  // the window in front that takes input
};

// The modal window in front has the keyboard, unless a window that stands over it is brought forward or
// has it; else a window brought forward; else the window that has it, where it takes input; else the
// window in front.
template <class W>
constexpr W* keyboardWindow(const KeyboardFacts<W>& facts)
{
    if (facts.modalInFront) {
        if (facts.broughtForward && facts.broughtForwardStandsOverModal)
            return facts.broughtForward;
        if (facts.holding && facts.holdingStandsOverModal)
            return facts.holding;
        return facts.modalInFront;
    }
    if (facts.broughtForward)
        return facts.broughtForward;
    if (facts.holding && facts.holdingTakesInput)
        return facts.holding;
    return facts.front;
}

}  // namespace tk
