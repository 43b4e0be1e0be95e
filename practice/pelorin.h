// The pelorin program object: its module-wide state, shared by the practice windows and the menus.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/program.h"

namespace pelorin {

using ObjectiveKind = std::int16_t;

// Flags hold -1 for true and 0 for false.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;

struct PracticeSettings {
    ObjectiveKind objectiveNumber = 0;
    std::int16_t firstNumberMin = 0, firstNumberMax = 0;
    std::int16_t secondNumberMin = 0, secondNumberMax = 0;
    std::int16_t thirdNumberMin = 0, thirdNumberMax = 0;
    std::int16_t fourthNumberMin = 0, fourthNumberMax = 0;
    std::int16_t maxAnswer = 0;
    std::int16_t answerBound = 0;
    double scaleFactor = 0;
    std::int16_t secondScaleFactor = 0;
    std::string objectiveCaption;
    std::string missingNumberLayout;  // "True" or "False"
};

// One set's questions, indexed 0 to 25 and used from 1.
struct SetRecord {
    static constexpr int size = 26;
    std::array<double, size> firstNumber{}, secondNumber{}, thirdNumber{}, fourthNumber{};
    std::array<double, size> correctAnswer{}, typedAnswer{};
    std::array<std::int16_t, size> tries{};
    std::int16_t questionNumber = 0;
    double setSeconds = 0;
    std::int16_t totalTries = 0;
};

struct TeacherOptions {
    std::int16_t questionsPerSet = 0;
    std::int16_t targetSecondsPerQuestion = 0;
    std::int16_t targetSecondsPerSet = 0;
    std::int16_t printResultsEnabled = False;
    std::int16_t printCertificateEnabled = False;
    std::int16_t blackAndWhiteCertificate = False;
    std::int16_t manualSave = False;
    std::int16_t autoSave = False;
    std::int16_t saveDisabled = False;
    std::string resultsFolder;
};

struct PupilDetails {
    std::string firstName;
    std::string surname;
    std::string birthMonthName;
    std::string birthYear;
};

struct MenuPosition {
    std::int16_t menuYear = 0;
    std::int16_t menuPage = 0;
};

// Held in 32 bits and clamped to the screen when applied: a wide screen must not overflow it.
struct ResultsSheetPlacement {
    std::int32_t resultsWidth = 0;
    std::int32_t resultsHeight = 0;
    std::int32_t resultsTop = 0;
    std::int32_t resultsLeft = 0;
    float resultsFontSize = 0;
    std::int16_t resultsPlacementSet = False;
};

class Pelorin : public tk::Program {
public:
    Pelorin() : tk::Program("Pelorin") {}

    PracticeSettings settings;
    SetRecord set;
    TeacherOptions options;
    PupilDetails pupil;
    MenuPosition menu;
    ResultsSheetPlacement placement;
};

// The base of every pelorin window: it reaches the program's shared state through `p`.
class PelorinWindow : public tk::Window {
public:
    PelorinWindow(tk::Program& program, std::string name)
        : tk::Window(program, std::move(name)), p(static_cast<Pelorin&>(program))
    {
    }

protected:
    Pelorin& p;
};

// Provided by the menus: the year-menu pages that the practice windows and results sheets enable
// and disable.
// Enables the page named by menu.menuYear and menu.menuPage; any other pair enables nothing.
void enablemenupage(Pelorin& p);
// Loads and shows (modeless) the first page of a year, 1 to 6.
void openfirstpage(Pelorin& p, int year);
// Disables page 1 of the year in menu.menuYear, whatever the page (a practice window's load does this).
void disablefirstmenupage(Pelorin& p);

// Provided by the practice windows: lays out all three practice windows for the objective in
// settings.objectiveNumber and shows its worked example; the last step of every launch.
void setupobjective(Pelorin& p);

}  // namespace pelorin
