// What becomes of what the window system sends, decided without a window system: every cell of the
// table, then each rule before and after it.
#include <gtest/gtest.h>

#include "toolkit/gate.h"

namespace {

using tk::Arrival;
using tk::GateFacts;
using tk::GateMode;
using tk::Verdict;

// This order must match the columns of the expected table below, and the order of modes must match
// its rows.
constexpr Arrival arrivals[] = {Arrival::UserInput, Arrival::CloseRequest, Arrival::Move,
                                Arrival::Resize,    Arrival::WindowState,  Arrival::Focus};
constexpr GateMode modes[] = {GateMode::Normal,        GateMode::Waiting,    GateMode::AnsweringClose,
                              GateMode::ModalAnswered, GateMode::Delivering, GateMode::Ended};

TEST(Gate, EveryCellOfTheTable)
{
    // One string per mode and one letter per arrival, each decided with default facts.
    const char* expected[] = {
        // UserInput, CloseRequest, Move, Resize, WindowState, Focus
        "DDDDDD",  // Normal: the program takes everything as it comes
        "HHHHHX",  // Waiting: held until the wait is over; a focus move of the window system's is gone
        "HHHHHX",  // AnsweringClose
        "HHHHHX",  // ModalAnswered
        "DDDDDD",  // Delivering
        "XXXXXX",  // Ended
    };
    // Deliver, Hold and Refuse get their own letters; Drop and any other verdict print as X.
    const auto letter = [](Verdict v) { return v == Verdict::Deliver ? 'D' : v == Verdict::Hold ? 'H' : v == Verdict::Refuse ? 'R' : 'X'; };
    // Each cell is decided with GateFacts{}, so the table shows what the default of every fact
    // gives. The cases in the next test change one or two facts at a time.
    for (std::size_t m = 0; m < std::size(modes); ++m)
        for (std::size_t a = 0; a < std::size(arrivals); ++a)
            EXPECT_EQ(letter(tk::decideArrival(modes[m], arrivals[a], {})), expected[m][a])
                << "mode " << m << ", arrival " << a;
}

// Each case sets only the facts it names and checks that they override the table's cell. For
// example, Waiting with UserInput is H in the table, but Deliver when the window is not the
// program's.
TEST(Gate, TheRulesBeforeAndAfterTheTable)
{
    // Facts are given by designated initializers, so each case must name its fields in the order
    // GateFacts declares them.
    struct Case {
        const char* name;
        GateMode mode;
        Arrival arrival;
        GateFacts facts;
        Verdict verdict;
    } cases[] = {
        {"a dialog of the face's own takes its input in a wait", GateMode::Waiting, Arrival::UserInput,
         {.programsWindow = false}, Verdict::Deliver},
        {"a dialog of the face's own takes it after the end too", GateMode::Ended, Arrival::CloseRequest,
         {.programsWindow = false}, Verdict::Deliver},
        {"what a held click sets off goes with it", GateMode::Waiting, Arrival::Focus, {.onItsWay = true},
         Verdict::Deliver},
        {"nothing goes on its way once the program has ended", GateMode::Ended, Arrival::UserInput,
         {.onItsWay = true}, Verdict::Drop},
        {"a minimise the frame lacks is refused at once in a wait", GateMode::Waiting, Arrival::WindowState,
         {.frameRefusesState = true}, Verdict::Refuse},
        {"and while idle", GateMode::Normal, Arrival::WindowState, {.frameRefusesState = true}, Verdict::Refuse},
        {"a close of a window whose close is answered is refused", GateMode::AnsweringClose,
         Arrival::CloseRequest, {.answeringItsClose = true}, Verdict::Refuse},
        {"input to a window off the screen is dropped", GateMode::Normal, Arrival::UserInput, {.shown = false},
         Verdict::Drop},
        {"also in a wait", GateMode::Waiting, Arrival::UserInput, {.shown = false}, Verdict::Drop},
        {"a state change of a window off the screen is dropped, also in a wait", GateMode::Waiting,
         Arrival::WindowState, {.shown = false}, Verdict::Drop},
        {"but not the rest of a held click on its way", GateMode::Normal, Arrival::UserInput,
         {.onItsWay = true, .shown = false}, Verdict::Deliver},
        {"a close of a window off the screen is still asked", GateMode::Normal, Arrival::CloseRequest,
         {.shown = false}, Verdict::Deliver},
        {"what comes while input is held waits behind it", GateMode::Normal, Arrival::UserInput,
         {.heldBeforeIt = true}, Verdict::Hold},
        {"a resize too", GateMode::Normal, Arrival::Resize, {.heldBeforeIt = true}, Verdict::Hold},
        {"a second close of a window with one held asks nothing", GateMode::Waiting, Arrival::CloseRequest,
         {.closeHeldForWindow = true}, Verdict::Drop},
        {"nor behind held input", GateMode::Normal, Arrival::CloseRequest,
         {.heldBeforeIt = true, .closeHeldForWindow = true}, Verdict::Drop},
        {"a close with none held for its window is held", GateMode::Normal, Arrival::CloseRequest,
         {.heldBeforeIt = true}, Verdict::Hold},
        {"a click once the held input is full is dropped", GateMode::Waiting, Arrival::UserInput,
         {.heldBeforeIt = true, .heldInputFull = true}, Verdict::Drop},
        {"behind held input too", GateMode::Normal, Arrival::UserInput,
         {.heldBeforeIt = true, .heldInputFull = true}, Verdict::Drop},
        {"but the release of a press held is held", GateMode::Waiting, Arrival::UserInput,
         {.heldBeforeIt = true, .heldInputFull = true, .endsAHeldPress = true}, Verdict::Hold},
        {"and a close request still is", GateMode::Waiting, Arrival::CloseRequest,
         {.heldBeforeIt = true, .heldInputFull = true}, Verdict::Hold},
    };
    // The case name is printed on failure, because many cases share a mode and an arrival and
    // differ only in their facts.
    for (const Case& c : cases)
        EXPECT_EQ(tk::decideArrival(c.mode, c.arrival, c.facts), c.verdict) << c.name;
}

}  // namespace
