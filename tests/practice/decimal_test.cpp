/*
 * Checks Decimal, the exact type behind the decimal checkers. Results come out as written, with
 * the scale kept in the text, and a double converts with 15 significant digits. Out-of-range
 * values raise standard exceptions, a result that needs more than 28 places or overflows the
 * coefficient rounds half to even, and equality is by value, ignoring scale. Small helpers build
 * values from a double, from a whole number, and as a coefficient at scale 28, the smallest step.
 */
#include "practice/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using pelorin::Decimal;

namespace {

Decimal d(double v) { return Decimal::fromDouble(v); }
// Scale 0, so the value is a whole number.
Decimal whole(unsigned long long v) { return Decimal::fromParts(false, v, 0); }
// Scale 28, so tiny(1) is 1E-28, the smallest step.
Decimal tiny(unsigned long long coefficient) { return Decimal::fromParts(false, coefficient, 28); }
// The largest coefficient at scale 0, the top of the range.
const Decimal largest = Decimal::fromParts(false, Decimal::maxCoefficient, 0);

// text is the exact toString, including the trailing zeros that the scale keeps, as in "490.0" or
// "-0.30".
struct OperationCase {
    const char* name;
    Decimal result;
    const char* text;   // exact decimal result
    double asDouble;    // the double nearest to it
};

TEST(Decimal, ArithmeticGivesTheResultAsWritten)
{
    // The scale of a product is the sum of its operands' scales: 4.9 x 100 keeps one place
    // ("490.0"), and -1.5 x 0.2 keeps two ("-0.30"). A quotient is cut at 28 places after the
    // point, so 10 / 3 has 29 digits. A difference keeps its scale, so 1.5 - 1.5 shows "0.0".
    const OperationCase cases[] = {
        {"4.9 x 100", d(4.9) * d(100), "490.0", 490},
        {"6.7 - 2.8", d(6.7) - d(2.8), "3.9", 3.9},
        {"8 - 7.4", d(8) - d(7.4), "0.6", 0.6},
        {"0.35 / 2", d(0.35) / d(2), "0.175", 0.175},
        {"1.1 + 2.2", d(1.1) + d(2.2), "3.3", 3.3},
        {"6.2 - 6.13", d(6.2) - d(6.13), "0.07", 0.07},
        {"2.8 - 6.7", d(2.8) - d(6.7), "-3.9", -3.9},
        {"-1.5 x 0.2", d(-1.5) * d(0.2), "-0.30", -0.3},
        {"exact long product", d(1234567.89) * d(9876.54321), "12193263111.2635269", 12193263111.2635269},
        {"1 / 3 to 28 places", d(1) / d(3), "0.3333333333333333333333333333", 1.0 / 3},
        {"2 / 3 rounds its last digit", d(2) / d(3), "0.6666666666666666666666666667", 2.0 / 3},
        {"10 / 3 keeps 29 digits", d(10) / d(3), "3.3333333333333333333333333333", 10.0 / 3},
        {"-7 / 8", d(-7) / d(8), "-0.875", -0.875},
        {"1.5 - 1.5 is a plain 0", d(1.5) - d(1.5), "0.0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.toString(), c.text) << c.name;
        EXPECT_EQ(c.result.toDouble(), c.asDouble) << c.name;
    }
}

TEST(Decimal, ConversionFromADoubleKeepsFifteenSignificantDigits)
{
    // 0.1 + 0.2 is not 0.3 as a double, but at 15 significant digits it converts to 0.3. The
    // 18-digit whole number is rounded to 15 digits. Below scale 28, 4e-29 rounds down to 0 and
    // 6e-29 rounds up to 1E-28.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0.3"},
        {35 * 0.01, "0.35"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e20, "100000000000000000000"},
        {-28.5, "-28.5"},
        {123456789012345678.0, "123456789012346000"},
        {1e-28, "0.0000000000000000000000000001"},
        {4e-29, "0"},  // below half the last place of scale 28
        {6e-29, "0.0000000000000000000000000001"},
        {-0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d(c.value).toString(), c.text) << c.value;
    // Negative zero converts to a zero that is not negative.
    EXPECT_FALSE(d(-0.0).negative());
}

TEST(Decimal, OutOfRangeValuesAreRefused)
{
    // Overflow is an overflow_error, a non-number or division by zero is a domain_error, and an
    // out-of-range coefficient or a scale of 29 is out_of_range.
    EXPECT_THROW(d(1e29), std::overflow_error);
    EXPECT_THROW(d(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(d(std::nan("")), std::domain_error);
    EXPECT_THROW(d(1) / d(0), std::domain_error);
    EXPECT_THROW(Decimal::fromParts(false, Decimal::maxCoefficient + 1, 0), std::out_of_range);
    EXPECT_THROW(Decimal::fromParts(false, 1, 29), std::out_of_range);
    EXPECT_THROW(largest + whole(1), std::overflow_error);
    EXPECT_THROW(largest * d(1.5), std::overflow_error);
    EXPECT_THROW(largest / d(0.5), std::overflow_error);
    EXPECT_THROW(-largest - whole(1), std::overflow_error);
}

TEST(Decimal, ResultsBeyondThePrecisionRoundToNearestTiesToEven)
{
    // One below the largest coefficient, which the case names call even.
    const Decimal even = Decimal::fromParts(false, Decimal::maxCoefficient - 1, 0);
    const struct {
        const char* name;
        Decimal result;
        Decimal expected;
    } cases[] = {
        {"largest + 0.4 keeps the largest", largest + d(0.4), largest},
        {"even + 0.5 stays even", even + d(0.5), even},
        {"even + 0.6 rounds up", even + d(0.6), largest},
        {"1E-28 x 0.1 vanishes", tiny(1) * d(0.1), Decimal()},
        {"5E-28 x 0.1 ties to the even 0", tiny(5) * d(0.1), Decimal()},
        {"15E-28 x 0.1 ties to the even 2E-28", tiny(15) * d(0.1), tiny(2)},
        {"25E-28 x 0.1 ties to the even 2E-28", tiny(25) * d(0.1), tiny(2)},
        {"smallest step survives an addition", whole(1) + tiny(1), Decimal::fromParts(false, (pelorin::DecimalCoefficient(1) * 10000000000000000000ull * 1000000000ull) + 1, 28)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name << ": " << c.result.toString();
    // largest is odd, so adding 0.5 is a tie that rounds up to largest + 1, which no longer fits.
    EXPECT_THROW(largest + d(0.5), std::overflow_error) << "the tie rounds up past 96 bits";
}

TEST(Decimal, EqualityIsByValue)
{
    // 3.3 equals 330 at scale 2, so scale does not affect equality.
    EXPECT_EQ(d(3.3), Decimal::fromParts(false, 330, 2));
    // Zero and negated zero compare equal.
    EXPECT_EQ(Decimal(), -Decimal());
    EXPECT_FALSE(d(3.3) == d(-3.3));
    EXPECT_FALSE(d(3.3) == d(3.31));
}

}  // namespace
