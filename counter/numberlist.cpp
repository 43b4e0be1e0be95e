/*
 * Turns the stored counter values into the text of the window lists, the tabbed lines of the
 * printed and saved list, and the proposed file name. Each list function first checks that indexes
 * 0 to countsMade lie inside the stored values. It then writes one line per index, in index order,
 * with the toolkit's number formatter. The two-counter list also estimates the width of each
 * counter 2 value from its "." form. Its column padding carries over from line to line, so the
 * lines have to be written in order.
 */
#include "counter/numberlist.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "toolkit/numtext.h"

namespace rondelo {

namespace {

// The lists read indexes 0 to countsMade: a count beyond the stored values is a fault of the caller.
void checkRange(std::span<const double> values, std::int32_t countsMade)
{
    // countsMade itself is read, so it must be below the size: with 100006 stored values, indexes
    // 0 to 100005 pass.
    if (countsMade < 0 || std::size_t(countsMade) >= values.size())
        throw std::out_of_range("the list reaches past the stored values");
}

// The width estimate of a value from its number form written with "." as the point.
float widthOf(double value, std::string shortForm)
{
    // A prefix test: "0.5" becomes ".5" and "-0.25" becomes "-.25".
    if (shortForm.rfind("0.", 0) == 0)
        shortForm.erase(0, 1);
    else if (shortForm.rfind("-0.", 0) == 0)
        shortForm.erase(1, 1);
    // The blank takes the sign's place, so "12" measures 3 like "-12".
    if (shortForm[0] != '-')
        shortForm.insert(0, 1, ' ');
    // Worked numbers: 0.5 gives " .5", 3, plus 1, minus 0.5, so 3.5; 2.5 gives " 2.5", 4 minus
    // 0.5, so 3.5; -3 gives "-3", 2 plus 0.5, so 2.5; -0.5 gives "-.5", 3 plus 1, so 4. A value of
    // 0 takes neither branch.
    float width = float(shortForm.size());
    const bool whole = std::floor(value) == value;
    if (value > 0) {
        if (value < 1)
            width += 1;
        if (!whole)
            width -= 0.5f;
    } else if (value < 0) {
        if (whole)
            width += 0.5f;
        else if (value > -1)
            width += 1;
    }
    return width;
}

// The number form with "." turned into the system's separator, as the formatter writes it.
std::string withSeparator(std::string pointForm, char decimalSeparator)
{
    // Called only after the width was measured on the "." form, so the estimate does not depend on
    // the separator.
    std::replace(pointForm.begin(), pointForm.end(), '.', decimalSeparator);
    return pointForm;
}

}  // namespace

// Always measured on the "." form, whatever the system separator is.
float valueWidth(double value) { return widthOf(value, tk::formatNumber(value, '.')); }

std::string listText(std::span<const double> values1, std::int32_t countsMade, char decimalSeparator)
{
    checkRange(values1, countsMade);
    std::string text;
    // The reserve is only a capacity guess: longer lines simply grow the string.
    text.reserve(std::size_t(countsMade + 1) * 24);
    // The bound is inclusive because countsMade is the index of the last stored value.
    for (std::int32_t i = 0; i <= countsMade; ++i) {
        text += tk::formatNumber(values1[std::size_t(i)], decimalSeparator);
        text += "    \r\n";
    }
    return text;
}

TwoCounterList listText2(std::span<const double> values1, std::span<const double> values2, std::int32_t countsMade,
                         char decimalSeparator)
{
    checkRange(values1, countsMade);
    checkRange(values2, countsMade);
    TwoCounterList list;
    list.text.reserve(std::size_t(countsMade + 1) * 48);
    // Running value shared by all lines; it is not clamped, so the one-space floor applies only
    // when writing.
    int padding = 16;
    float width = 0;
    for (std::int32_t i = 0; i <= countsMade; ++i) {
        // Counter 2's value is written once: its width comes from the same text.
        const double value2 = values2[std::size_t(i)];
        const std::string pointForm = tk::formatNumber(value2, '.');
        const float lastWidth = width;
        width = widthOf(value2, pointForm);
        if (i >= 1) {
            if (width != lastWidth)
                padding -= int(std::nearbyint(2 * (width - lastWidth)));
            list.value2Width = width;
            list.lastValue2Width = lastWidth;
        }
        list.text += tk::formatNumber(values1[std::size_t(i)], decimalSeparator);
        // The padding is written as at least one space, while the running value may go lower.
        list.text.append(std::size_t(std::max(padding, 1)), ' ');
        list.text += withSeparator(pointForm, decimalSeparator);
        list.text += "   \r\n";
    }
    // Stores the unclamped running padding of the last line.
    list.columnPadding = std::int16_t(padding);
    return list;
}

std::string tabbedLine(std::span<const double> values1, std::span<const double> values2, std::int32_t index,
                       char decimalSeparator)
{
    // No range check here: the caller must pass an index inside both spans, as listFileText does.
    std::string line = "\t" + tk::formatNumber(values1[std::size_t(index)], decimalSeparator);
    if (!values2.empty())
        line += "\t" + tk::formatNumber(values2[std::size_t(index)], decimalSeparator);
    return line;
}

std::string listFileText(std::span<const double> values1, std::span<const double> values2, std::int32_t countsMade,
                         char decimalSeparator)
{
    checkRange(values1, countsMade);
    // An empty values2 means a one-counter file, so only values1 is checked.
    if (!values2.empty())
        checkRange(values2, countsMade);
    std::string text;
    text.reserve(std::size_t(countsMade + 1) * (values2.empty() ? 20 : 40));
    for (std::int32_t i = 0; i <= countsMade; ++i) {
        text += tabbedLine(values1, values2, i, decimalSeparator);
        text += "\r\n";
    }
    return text;
}

// Saving number 3 gives "count3.txt".
std::string listFileName(std::int16_t saveNumber) { return "count" + std::to_string(saveNumber) + ".txt"; }

}  // namespace rondelo
