// The pelorin program object: its module-wide state, shared by the practice windows and the menus,
// and the one thing practice asks of the menus. This floor knows only the toolkit; practice builds
// on it, and the menus build on practice.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "toolkit/placement.h"
#include "toolkit/program.h"

namespace pelorin {

using ObjectiveKind = std::int16_t;

// The values of the 16-bit flags (tk::Flag16) the program's state keeps.
using tk::False;
using tk::True;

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
    bool missingNumberLayout = false;  // the row takes the missing-number order
};

// One set's questions, indexed 0 to 25 and used from 1.
struct SetRecord {
    static constexpr int size = 26;
    // The tries of a question and the set's total stop here instead of wrapping round, which would
    // lose the count and let a set full of mistakes pass for one without.
    static constexpr std::int16_t mostTries = std::numeric_limits<std::int16_t>::max();
    std::array<double, size> firstNumber{}, secondNumber{}, thirdNumber{}, fourthNumber{};
    std::array<double, size> correctAnswer{}, typedAnswer{};
    std::array<std::int16_t, size> tries{};
    std::int16_t questionNumber = 0;
    double setSeconds = 0;
    std::int16_t totalTries = 0;
};

// Every run starts from these values: nothing is kept between runs.
struct TeacherOptions {
    std::int16_t questionsPerSet = 5;
    std::int16_t targetSecondsPerQuestion = 5;
    std::int16_t targetSecondsPerSet = 25;
    tk::Flag16 printResultsEnabled = True;
    tk::Flag16 printCertificateEnabled = True;
    tk::Flag16 blackAndWhiteCertificate = True;
    tk::Flag16 manualSave = True;
    tk::Flag16 autoSave = False;
    tk::Flag16 saveDisabled = False;
    std::string resultsFolder;  // the program's own folder at the start (see setdefaults)

    bool operator==(const TeacherOptions&) const = default;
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

// The results sheets' size and place in whole twips, and their text size (points). Held in 32 bits
// and clamped to the screen when applied: a wide screen must not overflow it.
struct ResultsSheetPlacement : tk::BasicPlacement<std::int32_t> {
    float resultsFontSize = 0;
};

// What the practice windows and results sheets ask of the year-menu pages. The menus implement it
// and install it; practice never reaches the menus any other way.
class MenuPages {
public:
    virtual ~MenuPages() = default;
    // Enables the page named by menu.menuYear and menu.menuPage; any other pair enables nothing.
    virtual void enablemenupage() = 0;
    // Page 1 of the year in menu.menuYear, whatever the page, is kept disabled by `keptBy` while that
    // is shown (a practice window's load asks this).
    virtual void disablefirstmenupage(tk::Window& keptBy) = 0;
};

class Pelorin : public tk::Program {
public:
    Pelorin();
    ~Pelorin() override;

    PracticeSettings settings;
    SetRecord set;
    TeacherOptions options;
    PupilDetails pupil;
    MenuPosition menu;
    ResultsSheetPlacement placement;

    // The year-menu pages; until the menus install theirs, asking them does nothing.
    MenuPages& menuPages() { return *menuPages_; }
    void setMenuPages(std::unique_ptr<MenuPages> pages);

private:
    std::unique_ptr<MenuPages> menuPages_;
};

// Gives the teacher options and the results-sheet placement the values every run starts with.
void setdefaults(Pelorin& p);

// The base of every pelorin window.
using PelorinWindow = tk::ProgramWindow<Pelorin>;

}  // namespace pelorin
