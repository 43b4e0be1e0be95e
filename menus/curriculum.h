// The curriculum of the year-menu pages: one constant row per objective label, and the launch that
// turns a row into the practice settings of a new set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "practice/catalogue.h"
#include "program/pelorin.h"
#include "toolkit/control.h"

namespace pelorin {

enum class Layout : std::uint8_t { normal, missing };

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
    ObjectiveKind kind;
    PracticeWindowId window;
    Layout layout;
    Range first, second, third, fourth;
    Cell maxAnswer, answerBound;
    std::optional<double> scaleFactor;
    Cell secondScaleFactor;
    // True for the Year 3 rows whose kind and limits were chosen for this program rather than given
    // by the curriculum documents.
    bool chosenHere = false;
};

constexpr int curriculumRows = 231;
extern const std::array<CurriculumEntry, curriculumRows> curriculumTable;

// The rows of one page, in screen order from the top.
std::span<const CurriculumEntry> pageRows(int year, int page);

// Starts practice of the row whose label was clicked: the label turns white, the row's settings are
// written, its page is disabled and its practice window comes up with the objective's worked example.
void launchobjective(Pelorin& p, const CurriculumEntry& row, tk::Control& clickedLabel);

// Writes the row's members, objectiveNumber and the layout flag; the caption is the launch's business.
void writesettings(PracticeSettings& settings, const CurriculumEntry& row);

}  // namespace pelorin
