/*
 * Checks how counter values become text: a width estimate in digit widths, a one-counter list of
 * values each followed by four spaces and CR LF, a two-counter list whose gap between columns
 * follows counter 2's width, and a tab-separated file form with its numbered file names. The list
 * functions take the values, the index of the last count to include and the decimal separator to
 * print. They list indices 0 through that count and throw std::out_of_range for a count outside
 * the vector, and the two-counter form also hands back the padding and widths it worked out for
 * the last line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "counter/numberlist.h"
#include "counter/saving.h"
#include "toolkit/numtext.h"

namespace {

using rondelo::listFileText;
using rondelo::listText;
using rondelo::listText2;
using rondelo::valueWidth;

// In the plain cases a positive value counts a leading space as one width, each digit as one and
// the point as half, while a minus sign takes the space's place at 1.5: 7 gives 2, 12.5 gives 1 +
// 2 + 0.5 + 1 = 4.5, and -2.5 gives 1.5 + 1 + 0.5 + 1 = 4.
TEST(ValueWidth, EstimatesTheWidthInDigitWidths)
{
    const struct {
        double value;
        float width;
    } cases[] = {
        {7, 2},       {10, 3},      {12.5, 4.5},  {0.5, 3.5},  {-3, 2.5},    {-2.5, 4},   {-0.5, 4},
        {0, 2},       {9.5, 3.5},   {5, 2},       {15, 3},     {-1, 2.5},    {-2, 2.5},   {0.25, 4.5},
        {-0.25, 5},   {1000000000, 11}, {-1000000000, 11.5},
        {1E15, 6},    // " 1E+15": the exponent form counts as it is written
        {1.5E-05, 8.5},  // " 1.5E-05", below 1 and not whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Comparing floats exactly holds because every expected width is a whole or half number,
        // which a float stores exactly.
        EXPECT_EQ(valueWidth(c.value), c.width);
    }
}

// Only a positive width is required for these, not any particular one.
TEST(ValueWidth, CopesWithValuesThatAreNotFinite)
{
    EXPECT_GT(valueWidth(std::numeric_limits<double>::infinity()), 0);
    EXPECT_GT(valueWidth(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_GT(valueWidth(std::nan("")), 0);
}

// The count is the last index listed, so 1 gives two lines and 6 gives all seven; 1E15 prints as
// 1E+15.
TEST(OneCounterList, EachValueThenFourSpacesAndCrLf)
{
    const std::vector<double> values{0, 1, 3, -2.5, 12.25, 1E15, 0.1};
    EXPECT_EQ(listText(values, 1, '.'), "0    \r\n1    \r\n");
    EXPECT_EQ(listText(values, 6, '.'), "0    \r\n1    \r\n3    \r\n-2.5    \r\n12.25    \r\n1E+15    \r\n0.1    \r\n");
    // The system's decimal separator, as the counters show it.
    EXPECT_EQ(listText(values, 4, ','), "0    \r\n1    \r\n3    \r\n-2,5    \r\n12,25    \r\n");
}

TEST(OneCounterList, ReadsOnlyUpToTheCountsMade)
{
    // Values above countsMade are stale from an earlier run.
    const std::vector<double> values{4, 5, 99, 99};
    EXPECT_EQ(listText(values, 0, '.'), "4    \r\n");
    // A count equal to the vector's size, or below zero, throws rather than reading past the
    // values.
    EXPECT_THROW(listText(values, 4, '.'), std::out_of_range);
    EXPECT_THROW(listText(values, -1, '.'), std::out_of_range);
}

// One expected two-counter line: counter 1, the gap, counter 2, then three spaces and CR LF, one
// space fewer than the one-counter form.
std::string padded(const std::string& v1, int spaces, const std::string& v2)
{
    return v1 + std::string(std::size_t(spaces), ' ') + v2 + "   \r\n";
}

TEST(TwoCounterList, PaddingFollowsCounter2sWidth)
{
    struct Case {
        const char* what;
        std::vector<double> values2;
        std::vector<int> spaces;  // per line
    };
    // Counter 1 is 7 on every line, so only counter 2 moves the gap: it is 16 minus twice the
    // growth of counter 2's width over the first line's, and at least one. For 5 then 10 the width
    // goes from 2 to 3, giving 16 − 2 = 14; for 0.5 then 1 it falls from 3.5 to 2, giving 19.
    const Case cases[] = {
        {"same width", {5, 6, 7}, {16, 16, 16}},
        {"counter 2 gains a digit", {5, 10, 15}, {16, 14, 14}},
        {"9.5 then 10", {9.5, 10}, {16, 17}},
        {"0, -1, -2", {0, -1, -2}, {16, 15, 15}},
        {"grows and shrinks back", {5, 100, 5}, {16, 12, 16}},
        {"decimals", {0.5, 1, 1.5, 2}, {16, 19, 16, 19}},
        {"negative and decimal", {-0.5, -1.5, -10}, {16, 16, 17}},
        // Beyond 8 digit widths of growth the padding would fall below one space: it stays at one,
        // and the next lines still follow the rule from the first line's width.
        {"at least one space", {0, 1000000000, 10000000000, 0}, {16, 1, 1, 16}},
        {"negative at least one space", {0, -1000000000}, {16, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> values1(c.values2.size(), 7);
        std::string want;
        for (std::size_t i = 0; i < c.values2.size(); ++i)
            want += padded("7", c.spaces[i], tk::formatNumber(c.values2[i]));
        EXPECT_EQ(listText2(values1, c.values2, std::int32_t(c.values2.size() - 1), '.').text, want);
    }
}

TEST(TwoCounterList, KeepsTheWorkingValuesOfTheLastLine)
{
    const std::vector<double> values1{0, 1, 2};
    const std::vector<double> values2{0, 1000000000, 10000000000};
    const rondelo::TwoCounterList list = listText2(values1, values2, 2, '.');
    EXPECT_EQ(list.columnPadding, -4);  // the rule's own value; the line shows one space
    EXPECT_EQ(list.value2Width, 12);
    EXPECT_EQ(list.lastValue2Width, 11);
}

TEST(TwoCounterList, ExactTextOfAShortRun)
{
    const std::vector<double> values1{0, 2, 4};
    const std::vector<double> values2{5, 10, 15};
    // 10 is one width wider than 5, so the gap drops by two, to 14.
    EXPECT_EQ(listText2(values1, values2, 2, '.').text,
              "0                5   \r\n"
              "2              10   \r\n"
              "4              15   \r\n");
}

// The second gap is 12 with either separator, as -2.5 is 4 widths against 2's 2; counter 1 going
// from 0.5 to 1 moves nothing.
TEST(TwoCounterList, TheSystemsSeparatorChangesNoPadding)
{
    const std::vector<double> values1{0.5, 1};
    const std::vector<double> values2{2, -2.5};
    EXPECT_EQ(listText2(values1, values2, 1, ',').text, "0,5" + std::string(16, ' ') + "2   \r\n" +
                                                        "1" + std::string(12, ' ') + "-2,5   \r\n");
    EXPECT_EQ(listText2(values1, values2, 1, '.').text, "0.5" + std::string(16, ' ') + "2   \r\n" +
                                                        "1" + std::string(12, ' ') + "-2.5   \r\n");
}

// Each file line is a tab and counter 1, plus a tab and counter 2 when that vector is given, then
// CR LF; tabbedLine gives one such line, here index 1, without the CR LF.
TEST(ListFile, TabsValuesAndCrLfAsBytes)
{
    const std::vector<double> values1{0, -1.5, 1E-05};
    const std::vector<double> values2{3, 4, 5};
    EXPECT_EQ(listFileText(values1, {}, 2, '.'), "\t0\r\n\t-1.5\r\n\t1E-05\r\n");
    EXPECT_EQ(listFileText(values1, values2, 2, '.'), "\t0\t3\r\n\t-1.5\t4\r\n\t1E-05\t5\r\n");
    EXPECT_EQ(listFileText(values1, {}, 1, ','), "\t0\r\n\t-1,5\r\n");
    EXPECT_EQ(rondelo::tabbedLine(values1, values2, 1, '.'), "\t-1.5\t4");
}

TEST(ListFile, NamesAndTheirNumber)
{
    EXPECT_EQ(rondelo::listFileName(1), "count1.txt");
    EXPECT_EQ(rondelo::listFileName(2), "count2.txt");
    EXPECT_EQ(rondelo::listFileName(32767), "count32767.txt");
    // nextSaveNumber adds one but holds at 32767.
    EXPECT_EQ(rondelo::nextSaveNumber(1), 2);
    EXPECT_EQ(rondelo::nextSaveNumber(32766), 32767);
    EXPECT_EQ(rondelo::nextSaveNumber(32767), 32767);
}

TEST(ListText, AFullRunOf100001CountsHasEveryLine)
{
    // Five spare values lie past count 100001 and must not be listed; indices 0 to 100001 make
    // 100002 lines.
    std::vector<double> values1(100006), values2(100006);
    for (std::size_t i = 0; i < values1.size(); ++i) {
        values1[i] = double(i);
        values2[i] = -double(i) * 0.5;
    }
    const std::string one = listText(values1, 100001, '.');
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 100002);
    EXPECT_EQ(one.substr(one.size() - 12), "100001    \r\n");
    const std::string two = listText2(values1, values2, 100001, '.').text;
    EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 100002);
    // The last gap is four: -50000.5 is 8 widths against the first line's 2, so 16 − 2 × 6 = 4.
    EXPECT_EQ(two.substr(two.size() - 23), "100001    -50000.5   \r\n");
}

}  // namespace
