/*
 * Checks how the toolkit writes numbers as text and reads them back. formatNumber writes doubles
 * at fifteen significant digits and formatSingle floats at seven, dropping trailing zeros and
 * using an E with a two-digit exponent outside a plain range. roundSignificant rounds to a digit
 * count without ever reaching infinity. readNumber leniently reads the number at the start of a
 * text and flags overflow. The two directions are tied together: whatever formatNumber writes for
 * a finite value, even the largest doubles, must read back finite and in range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/numtext.h"

namespace {

struct FormatCase {
    double value;
    const char* shown;
};

// 123456789012345 is written plain but 1e15 takes an exponent, as does 1.5e-5 while 0.0001 stays
// plain. Minus zero writes 0, the infinities write as the largest double of their sign, and NaN
// writes 0.
TEST(NumberForm, WritesFifteenSignificantDigitsWithoutTrailingZeros)
{
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {8, "8"},
        {-3, "-3"},
        {28.5, "28.5"},
        {0.1 + 0.2, "0.3"},
        {3.3000000000000003, "3.3"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e-5, "1.5E-05"},
        {0.0001, "0.0001"},
        {-2.5e20, "-2.5E+20"},
        {std::numeric_limits<double>::infinity(), "1.79769313486231E+308"},
        {-std::numeric_limits<double>::infinity(), "-1.79769313486231E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::formatNumber(c.value), c.shown) << c.value;
}

TEST(NumberForm, UsesTheSystemDecimalSeparatorAndSevenDigitsForSingles)
{
    // The separator argument takes the full stop's place in the output.
    EXPECT_EQ(tk::formatNumber(2.25, ','), "2,25");
    EXPECT_EQ(tk::formatSingle(0.1f), "0.1");
    EXPECT_EQ(tk::formatSingle(1.0f / 3.0f), "0.3333333");
}

TEST(NumberForm, ASingleTurnsToTheExponentFormFromOneTimesTenToTheSeventh)
{
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-1e7f, "-1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
    };
    // At seven digits 12345678 rounds to 1.234568, and the largest float stays finite as
    // 3.402823E+38.
    for (const auto& c : cases)
        EXPECT_EQ(tk::formatSingle(c.value), c.shown) << c.value;
}

// The largest doubles round up past the largest double at 15 digits; what is shown must still read
// back as a finite number.
TEST(NumberForm, EveryFiniteNumberShownReadsBackAsAFiniteNumber)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {largest, "1.79769313486231E+308"},
        {-largest, "-1.79769313486231E+308"},
        {1.797693134862315e308, "1.79769313486231E+308"},
        {1.79769313486231e308, "1.79769313486231E+308"},
        {1.7976931348623e308, "1.7976931348623E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    // Each shown text is read back; none may be flagged out of range or read as infinity.
    for (const auto& c : cases) {
        const std::string shown = tk::formatNumber(c.value);
        EXPECT_EQ(shown, c.shown) << c.value;
        const tk::NumberReading back = tk::readNumber(shown);
        EXPECT_FALSE(back.outOfRange) << shown;
        EXPECT_TRUE(std::isfinite(back.value)) << shown;
    }
}

// Ordinary values round to nearest, so 123456789.123 at 4 digits gives 123500000. Where rounding
// up would pass the largest double, the result keeps the digits below: 3 digits of the largest
// give 1.79e308 rather than 1.80e308.
TEST(NumberForm, RoundingToSignificantDigitsNeverGivesInfinity)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double value;
        int digits;
        double rounded;
    } cases[] = {
        {largest, 15, 1.79769313486231e308},
        {-largest, 15, -1.79769313486231e308},
        {largest, 3, 1.79e308},
        {largest, 1, 1e308},
        {1.797693134862315e308, 15, 1.79769313486231e308},
        {123456789.123, 4, 123500000},
        {-0.000123456, 2, -0.00012},
        {2.5, 15, 2.5},
    };
    for (const auto& c : cases) {
        const double rounded = tk::roundSignificant(c.value, c.digits);
        EXPECT_TRUE(std::isfinite(rounded)) << c.value << " to " << c.digits;
        EXPECT_EQ(rounded, c.rounded) << c.value << " to " << c.digits;
    }
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(NumberReading, ReadsTheNumberAtTheStartOfTheText)
{
    // Leading blanks and tabs are skipped, and blanks between digits are dropped, so "1 6" reads
    // 16. D also marks an exponent, and &H and &O read hexadecimal and octal. A dangling E, a
    // comma or a second point ends the number, and text without a number reads 0.
    const ReadCase cases[] = {
        {"8", 8},        {"08", 8},        {"8.0", 8},     {"  8  ", 8},    {"8 apples", 8}, {"8,9", 8},
        {"1 6", 16},     {"\t-3", -3},     {"+4", 4},      {".5", 0.5},     {"8.", 8},       {"28.5", 28.5},
        {"2E1", 20},     {"2e-1", 0.2},    {"2D2", 200},   {"2E", 2},       {"eight", 0},    {"   ", 0},
        {"", 0},         {"&H1F", 31},     {"&o17", 15},   {"1.2.3", 1.2},  {"-", 0},        {"1E999x", 0},
    };
    for (const auto& c : cases) {
        const auto r = tk::readNumber(c.text);
        // "1E999x" overflows, so it is flagged and reads as the largest double instead of a case
        // value.
        if (std::string(c.text) == "1E999x") {
            EXPECT_TRUE(r.outOfRange);
            EXPECT_EQ(r.value, std::numeric_limits<double>::max());
        } else {
            EXPECT_FALSE(r.outOfRange) << c.text;
            EXPECT_EQ(r.value, c.value) << c.text;
        }
    }
}

TEST(NumberReading, TakesTheSystemSeparatorBesidesTheFullStop)
{
    // With ',' as the separator the full stop is still accepted. With '.', a comma ends the
    // number, so "2,5" reads 2.
    EXPECT_EQ(tk::readNumber("2,5", ',').value, 2.5);
    EXPECT_EQ(tk::readNumber("2.5", ',').value, 2.5);
    EXPECT_EQ(tk::readNumber("2,5", '.').value, 2);
}

TEST(NumberReading, AHugeNumberReadsAsTheLargestOfItsSign)
{
    // 400 nines overflow just as 1E999 does. A negative overflow gives lowest(), while the
    // underflow in 1E-999 is not flagged.
    const std::string digits(400, '9');
    auto big = tk::readNumber(digits);
    EXPECT_TRUE(big.outOfRange);
    EXPECT_EQ(big.value, std::numeric_limits<double>::max());
    auto negative = tk::readNumber("-1E999");
    EXPECT_TRUE(negative.outOfRange);
    EXPECT_EQ(negative.value, std::numeric_limits<double>::lowest());
    EXPECT_FALSE(tk::readNumber("1E-999").outOfRange);
}

}  // namespace
