// Where the keyboard goes among the program's windows, decided without a window system: each fact the
// rule reads, alone and against the others.
#include <gtest/gtest.h>

#include "toolkit/keyboard.h"

namespace {

// Only a Top's address and name matter: the rule is given pointers, and the cases compare by name
// which one it returns.
struct Top {
    const char* name;
};

Top mainWindow{"main window"}, dialog{"modal dialog"}, question{"question over the dialog"}, page{"page"},
    help{"help"};

using Facts = tk::KeyboardFacts<Top>;

// Null maps to "none" so a case expecting no window still compares as a string, and a failure
// prints readable names.
const char* nameOf(const Top* window) { return window ? window->name : "none"; }

TEST(KeyboardRule, EachFactAgainstTheOthers)
{
    // Each case names only the facts it needs. Designated initializers give every other field its
    // default.
    const struct Case {
        const char* what;
        Facts facts;
        Top* expected;
    } cases[] = {
        {"a window that takes input keeps it", {.holding = &page, .holdingTakesInput = true, .front = &mainWindow}, &page},
        {"one that takes none passes it to the window in front",
         {.holding = &page, .holdingTakesInput = false, .front = &mainWindow}, &mainWindow},
        {"none of the program's has it: the window in front", {.front = &mainWindow}, &mainWindow},
        {"no window takes input: nowhere", {.holding = &page, .holdingTakesInput = false}, nullptr},
        {"the modal window in front takes it from the window behind",
         {.modalInFront = &dialog, .holding = &mainWindow, .holdingTakesInput = true, .front = &mainWindow}, &dialog},
        {"and where nothing of the program's has it", {.modalInFront = &dialog, .front = &mainWindow}, &dialog},
        {"a window that stands over the modal one keeps it",
         {.modalInFront = &dialog, .holding = &question, .holdingTakesInput = true, .holdingStandsOverModal = true},
         &question},
        {"a window put on screen just now has it before the one holding it",
         {.holding = &mainWindow, .holdingTakesInput = true, .broughtForward = &page, .front = &mainWindow}, &page},
        {"but not before the modal window in front",
         {.modalInFront = &dialog, .holding = &dialog, .broughtForward = &page}, &dialog},
        {"unless it stands over the modal window (the help opened from it)",
         {.modalInFront = &dialog, .holding = &dialog, .broughtForward = &help, .broughtForwardStandsOverModal = true},
         &help},
        {"a window brought forward before one that stands over the modal window and has it",
         {.modalInFront = &dialog, .holding = &question, .holdingStandsOverModal = true, .broughtForward = &help,
          .broughtForwardStandsOverModal = true},
         &help},
    };
    // Read top to bottom, the cases fix the order. A modal window in front wins over the holding
    // and brought-forward windows unless they stand over it. A window brought forward wins over
    // the holding one, and a holding window that takes no input yields to the window in front.
    for (const Case& c : cases)
        EXPECT_STREQ(nameOf(tk::keyboardWindow(c.facts)), nameOf(c.expected)) << c.what;
}

}  // namespace
