// The rondelo program object: the counter's module-wide state, one set for the whole run, shared by
// every window of the program. Every run starts from the values the members declare: nothing is kept
// between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/placement.h"
#include "toolkit/program.h"

namespace rondelo {

// The values of the 16-bit flags (tk::Flag16) the program's state keeps.
using tk::False;
using tk::True;

// The settings in force.
struct CounterSettings {
    std::int16_t numberOfCounters = 1;  // 1 or 2
    double firstNumber1 = 0;
    double firstStep1 = 1;
    double stepChange1 = 0;  // added to counter 1's step after each count
    double firstNumber2 = 0;
    double firstStep2 = 0;
    double stepChange2 = 0;
    float speed = 1;  // seconds between two counts; always finite
};

// What the pause dialog was last left with; None until the first pause of the program run is answered.
enum class PauseChoice : std::int16_t { None = 0, Stop = 1, Continue = 2, Predict = 3, NumberList = 4, Graph = 5 };

// The running or last counting run, from Start to Stop.
struct CounterSession {
    // A run makes at most 100001 counts; index 0 holds the first number.
    static constexpr std::int32_t maxCounts = 100001;
    static constexpr std::size_t valuesSize = 100006;

    double counterValue1 = 0, counterValue2 = 0;
    double currentStep1 = 0, currentStep2 = 0;  // the steps added at the next count
    std::int32_t countsMade = 0;                // also the index of the last value stored
    // Allocated once for the whole run of the program: a count stores, it never allocates. Entries
    // above countsMade keep what an earlier run stored; readers use only 0 to countsMade.
    std::vector<double> values1 = std::vector<double>(valuesSize);
    std::vector<double> values2 = std::vector<double>(valuesSize);
    bool pauseRequested = false;                  // Pause was clicked and not yet answered
    PauseChoice pauseChoice = PauseChoice::None;  // never reset
    std::string predictionText;                   // the last answer typed into a prediction box
};

// Size, place and text size (points) shared by the two number-list windows.
struct NumberListPlacement : tk::Placement {
    float numberListFontSize = 0;
};

// Size and place of the graph window.
using GraphPlacement = tk::Placement;

// Where the pause dialog is shown: its Top and Left when a choice button was last pressed (twips).
struct PauseDialogPlacement {
    float pauseDialogTop = 0, pauseDialogLeft = 0;
    tk::Flag16 pauseDialogShown = False;  // set once the first pause dialog of the run was placed
};

// The toolbar edges, in the order Move Toolbar goes through them.
enum class ToolbarEdge : std::int16_t { Top = 1, Right = 2, Left = 3 };

// The state setdefaults gives its start values; the placements start with no place taken.
struct DefaultedState {
    CounterSettings settings;
    NumberListPlacement listPlacement;
    GraphPlacement graphPlacement;
    PauseDialogPlacement pausePlacement;
    ToolbarEdge toolbarPosition = ToolbarEdge::Top;
    tk::Flag16 keypadOnRight = True;   // the settings keypad's side
    std::int16_t listSaveNumber = 1;   // in the next proposed list file name
    std::int16_t graphSaveNumber = 1;  // in the next proposed graph file name
};

class Rondelo : public tk::Program, public DefaultedState {
public:
    Rondelo() : tk::Program("Rondelo") {}

    CounterSession session;
};

// The base of every rondelo window.
using RondeloWindow = tk::ProgramWindow<Rondelo>;

// A picture button of a rondelo toolbar: toolButtonSize twips square, at `left` along the top of its
// panel, with its tool tip and the picture pictures/rondelo/<picture>.svg.
constexpr float toolButtonSize = 600;
void designToolButton(tk::CommandButton& button, float left, const char* toolTip, const char* picture);

// Gives the defaulted state its start values, and the steps of the next count the first steps; run
// once, by the main window's load, before the main window is first shown. The counter values,
// countsMade, pauseChoice and the stored values stay as they are.
void setdefaults(Rondelo& p);

}  // namespace rondelo
