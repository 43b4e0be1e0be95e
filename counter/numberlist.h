// The number lists as text: what the list windows show, what is printed and what is saved. These
// take the stored values and nothing of the windows, so each is one plain function.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rondelo {

// How wide a value stands in the list, in digit widths (a point and a minus sign count a half each),
// estimated in single precision from its short form: "." as the point, a blank before a value that
// is not negative, no 0 before the point below 1.
float valueWidth(double value);

// The one-counter list: each value of indexes 0 to countsMade, four spaces and CR LF.
std::string listText(std::span<const double> values1, std::int32_t countsMade, char decimalSeparator);

// The two-counter list: counter 1's value, the padding, counter 2's value, three spaces and CR LF.
// The padding starts at 16 spaces and shrinks by two for each digit width counter 2's value gains over
// the line before (grows by two for each it loses), so the second column stays aligned on its right;
// a line never has less than one space between its columns.
struct TwoCounterList {
    std::string text;
    // The working values of the last line: its padding (before the one-space floor) and the width
    // estimates of counter 2's value on it and on the line before.
    std::int16_t columnPadding = 16;
    float value2Width = 0;
    float lastValue2Width = 0;
};
TwoCounterList listText2(std::span<const double> values1, std::span<const double> values2, std::int32_t countsMade,
                         char decimalSeparator);

// One line of the printed or saved list, without its line end: a tab and counter 1's value, and with
// two counters (values2 not empty) a tab and counter 2's value.
std::string tabbedLine(std::span<const double> values1, std::span<const double> values2, std::int32_t index,
                       char decimalSeparator);

// The list file: every tabbed line of indexes 0 to countsMade, each ending with CR LF.
std::string listFileText(std::span<const double> values1, std::span<const double> values2, std::int32_t countsMade,
                         char decimalSeparator);

// The proposed name of the next list file: "count" and the number, ".txt".
std::string listFileName(std::int16_t saveNumber);

}  // namespace rondelo
