// The rondelo program object: the counter's module-wide state, one set for the whole run, shared by
// every window of the program. At program start every number is 0, every text empty and every flag
// false; `setdefaults` (run once by the main window's load) then gives the start values.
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
    std::int16_t numberOfCounters = 0;  // 1 or 2
    double firstNumber1 = 0;
    double firstStep1 = 0;
    double stepChange1 = 0;  // added to counter 1's step after each count
    double firstNumber2 = 0;
    double firstStep2 = 0;
    double stepChange2 = 0;
    float speed = 0;  // seconds between two counts; always finite
};

// The settings setdefaults gives; those it does not name stay 0.
constexpr CounterSettings startSettings{.numberOfCounters = 1, .firstStep1 = 1, .speed = 1};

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

class Rondelo : public tk::Program {
public:
    Rondelo() : tk::Program("Rondelo") {}

    CounterSettings settings;
    CounterSession session;
    NumberListPlacement listPlacement;
    GraphPlacement graphPlacement;
    PauseDialogPlacement pausePlacement;
    ToolbarEdge toolbarPosition{};     // no edge until setdefaults gives one
    tk::Flag16 keypadOnRight = False;  // the settings keypad's side
    std::int16_t listSaveNumber = 0;   // in the next proposed list file name; 1 from the main window's load
    std::int16_t graphSaveNumber = 0;  // in the next proposed graph file name; 1 from the main window's load
};

// The base of every rondelo window.
using RondeloWindow = tk::ProgramWindow<Rondelo>;

// A picture button of a rondelo toolbar: toolButtonSize twips square, at `left` along the top of its
// panel, with its tool tip and the picture pictures/rondelo/<picture>.svg.
constexpr float toolButtonSize = 600;
void designToolButton(tk::CommandButton& button, float left, const char* toolTip, const char* picture);

// Gives the settings, the counters' size, the placement flags, the toolbar's edge and the keypad's
// side their start values; run once, by the main window's load, before the main window is first
// shown. Captions, colours, the counter values, countsMade, pauseChoice and the stored values stay as
// they are.
void setdefaults(Rondelo& p);

}  // namespace rondelo
