// The curriculum of the year-menu pages: one constant row per objective label, and the launch that
// turns a row into the practice settings of a new set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "practice/catalogue.h"
#include "program/pelorin.h"
#include "toolkit/control.h"

namespace pelorin {

class PracticeWindow;

// A member a row may leave unwritten: then it keeps what an earlier launch left in it.
using Cell = std::optional<std::int16_t>;

struct Range {
    Cell min, max;
    constexpr Range(std::nullopt_t = std::nullopt) {}
    constexpr Range(Cell least, Cell largest) : min(least), max(largest) {}
};
constexpr Range r(std::int16_t least, std::int16_t largest) { return {least, largest}; }
// Only the largest member is written; the least keeps its value.
constexpr Range upTo(std::int16_t largest) { return {std::nullopt, largest}; }
constexpr std::nullopt_t no = std::nullopt;

struct CurriculumEntry {
    int year;
    int page;
    std::string_view label;
    std::string_view caption;
    ObjectiveKind kind;  // its practice window and question-row layout are in the catalogue
    Range first, second, third, fourth;
    Cell maxAnswer, answerBound;
    std::optional<double> scaleFactor;
    Cell secondScaleFactor;
    // True for the Year 3 rows whose kind and limits this program chose, after the nearest row of
    // another year with the same kind of question.
    bool chosenHere = false;
};

constexpr int curriculumRows = 231;
extern const std::array<CurriculumEntry, curriculumRows> curriculumTable;

// The rows of one page, in screen order from the top.
std::span<const CurriculumEntry> pageRows(int year, int page);

// Starts practice of the row whose label was clicked: the label turns white, its page is disabled and
// the row starts with the label's caption.
void launchobjective(Pelorin& p, const CurriculumEntry& row, tk::Control& clickedLabel);

// Starts practice of a row: its settings and the caption are written, and the practice window of its
// kind comes up, enabled, with the objective's worked example. That window comes back.
PracticeWindow& startobjective(Pelorin& p, const CurriculumEntry& row, const std::string& caption);

// Writes the row's members, objectiveNumber and the layout flag of its kind; the caption is the
// launch's business.
void writesettings(PracticeSettings& settings, const CurriculumEntry& row);

}  // namespace pelorin
