/*
 * Decimal values are a sign, a coefficient below 2^96 and a scale of 0 to 28. Addition lifts both
 * coefficients to the larger scale and multiplication forms the full product of the coefficients,
 * each in a 256-bit Wide working value. fitted then drops digits from the right, rounding ties to
 * even, until the value fits again. Division runs its own long division on the 128-bit
 * coefficients and hands the rounded quotient to fitted. Conversions to and from double pass
 * through decimal text, so a double enters as the 15 significant digits the screen shows.
 */
#include "practice/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace pelorin {

namespace {

using u128 = DecimalCoefficient;

// A 256-bit unsigned working value: wide enough for a product of two coefficients and for a
// coefficient lifted by 10^28 to another's scale.
struct Wide {
    std::array<std::uint32_t, 8> limb{};  // least significant first

    static Wide of(u128 v)
    {
        Wide w;
        for (int i = 0; i < 4; ++i, v >>= 32)
            w.limb[i] = std::uint32_t(v);
        return w;
    }
    // True when limbs 3 to 7 are zero, that is when the value is below 2^96 and can serve as a
    // coefficient.
    bool fits96() const
    {
        for (int i = 3; i < 8; ++i)
            if (limb[i])
                return false;
        return true;
    }
    u128 low128() const
    {
        u128 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 32) | limb[i];
        return v;
    }
    // Multiplies in place; a carry out of the top limb throws std::overflow_error instead of
    // wrapping.
    void mulSmall(std::uint32_t m)
    {
        std::uint64_t carry = 0;
        for (auto& l : limb) {
            const std::uint64_t t = std::uint64_t(l) * m + carry;
            l = std::uint32_t(t);
            carry = t >> 32;
        }
        if (carry)
            throw std::overflow_error("decimal working value overflow");
    }
    // Divides in place from the top limb down and returns the remainder, which fitted uses as the
    // dropped digit when d is 10.
    std::uint32_t divSmall(std::uint32_t d)
    {
        std::uint64_t rem = 0;
        for (int i = 7; i >= 0; --i) {
            const std::uint64_t t = (rem << 32) | limb[i];
            limb[i] = std::uint32_t(t / d);
            rem = t % d;
        }
        return std::uint32_t(rem);
    }
    // Stops as soon as no carry is left; this is the +1 of rounding up.
    void addSmall(std::uint32_t a)
    {
        std::uint64_t carry = a;
        for (auto& l : limb) {
            if (!carry)
                break;
            const std::uint64_t t = std::uint64_t(l) + carry;
            l = std::uint32_t(t);
            carry = t >> 32;
        }
    }
    friend Wide operator+(const Wide& a, const Wide& b)
    {
        Wide r;
        std::uint64_t carry = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint64_t t = std::uint64_t(a.limb[i]) + b.limb[i] + carry;
            r.limb[i] = std::uint32_t(t);
            carry = t >> 32;
        }
        return r;
    }
    // a - b with a >= b.
    friend Wide operator-(const Wide& a, const Wide& b)
    {
        Wide r;
        std::int64_t borrow = 0;
        for (int i = 0; i < 8; ++i) {
            std::int64_t t = std::int64_t(a.limb[i]) - b.limb[i] - borrow;
            borrow = t < 0;
            if (t < 0)
                t += std::int64_t(1) << 32;
            r.limb[i] = std::uint32_t(t);
        }
        return r;
    }
    friend int compare(const Wide& a, const Wide& b)
    {
        for (int i = 7; i >= 0; --i)
            if (a.limb[i] != b.limb[i])
                return a.limb[i] < b.limb[i] ? -1 : 1;
        return 0;
    }
    // Schoolbook multiplication: each row's final carry lands in limb i + 4, so two factors below
    // 2^128 fill at most the eight limbs.
    static Wide product(u128 a, u128 b)
    {
        const Wide x = of(a), y = of(b);
        Wide r;
        for (int i = 0; i < 4; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < 4; ++j) {
                const std::uint64_t t = std::uint64_t(x.limb[i]) * y.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = std::uint32_t(t);
                carry = t >> 32;
            }
            r.limb[i + 4] = std::uint32_t(carry);
        }
        return r;
    }
};

// A coefficient below 2^96 times 10^28 stays below 2^190, well inside the 256 bits.
Wide scaledUp(u128 coefficient, int digits)
{
    Wide w = Wide::of(coefficient);
    for (int i = 0; i < digits; ++i)
        w.mulSmall(10);
    return w;
}

// Brings a working value into range: at most 96 bits and a scale of at most 28, dropping digits from
// the right with rounding to the nearest, ties to even.
Decimal fitted(bool negative, Wide value, int scale)
{
    // digit is the last digit dropped; sticky records whether any digit dropped before it was
    // nonzero, which decides a tie.
    bool dropped = false, sticky = false;
    std::uint32_t digit = 0;
    for (;;) {
        while (scale > Decimal::maxScale || !value.fits96()) {
            if (scale == 0)
                throw std::overflow_error("decimal overflow");
            sticky = sticky || digit != 0;
            digit = value.divSmall(10);
            dropped = true;
            --scale;
        }
        if (!dropped)
            break;
        const bool odd = value.limb[0] & 1;
        // Example: 125 at scale 29 drops a 5 with nothing before it and leaves 12, which is even,
        // so it stays 12 at scale 28; 135 becomes 14.
        if (digit > 5 || (digit == 5 && (sticky || odd)))
            value.addSmall(1);
        dropped = false;
        sticky = false;
        digit = 0;
        if (value.fits96())
            break;  // else the rounding carried into a 97th bit: drop one more digit
    }
    const u128 c = value.low128();
    // A result that rounds to a zero coefficient loses its sign.
    return Decimal::fromParts(negative && c != 0, c, scale);
}

// a + b (or a - b) of signed working values at one scale.
Decimal signedSum(bool negA, const Wide& a, bool negB, const Wide& b, int scale)
{
    if (negA == negB)
        return fitted(negA, a + b, scale);
    // Opposite signs subtract the smaller magnitude from the larger and keep the larger one's
    // sign: -5 + 3 gives 5 - 3 with a's sign, so -2. Equal magnitudes give 0, which fitted makes
    // positive.
    const int order = compare(a, b);
    if (order >= 0)
        return fitted(negA, a - b, scale);
    return fitted(negB, b - a, scale);
}

std::string digitsOf(u128 v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v) {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    }
    return s;
}

}  // namespace

Decimal Decimal::fromParts(bool negative, DecimalCoefficient coefficient, int scale)
{
    if (coefficient > maxCoefficient || scale < 0 || scale > maxScale)
        throw std::out_of_range("decimal out of range");
    Decimal d;
    // Zero is stored without a sign, so 0 and -0 have one representation.
    d.negative_ = negative && coefficient != 0;
    d.coefficient_ = coefficient;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::domain_error("not a finite number");
    if (value == 0)
        return {};
    // 15 significant digits: d.dddddddddddddde±x
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    u128 digits = 0;
    const char* p = buffer;
    // Only digits are collected, so whatever decimal point character snprintf writes does not
    // matter.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits = digits * 10 + u128(*p - '0');
    const int exponent = std::atoi(p + 1);
    // Example: 4.9 prints as 4.90000000000000e+00, giving 490000000000000 at scale 14. 1e20 gives
    // scale -6, so its digits are lifted by 10^6 to scale 0.
    int scale = 14 - exponent;
    Wide w = Wide::of(digits);
    if (scale < 0) {
        if (-scale > 30)
            throw std::overflow_error("decimal overflow");
        w = scaledUp(digits, -scale);
        scale = 0;
    }
    Decimal d = fitted(value < 0, w, scale);
    // The shortest scale that holds the value: 4.9 has scale 1, not 14.
    while (d.scale_ > 0 && d.coefficient_ % 10 == 0) {
        d.coefficient_ /= 10;
        --d.scale_;
    }
    return d;
}

double Decimal::toDouble() const
{
    // "digits e-scale" has no decimal point, so the reading cannot depend on the locale.
    const std::string text = (negative_ ? "-" : "") + digitsOf(coefficient_) + "e-" + std::to_string(scale_);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::toString() const
{
    std::string digits = digitsOf(coefficient_);
    if (scale_ > 0) {
        // Zeros are padded in front so that a digit precedes the point: 5 at scale 3 becomes
        // "0005" and then "0.005".
        if (int(digits.size()) <= scale_)
            digits.insert(0, std::size_t(scale_ + 1 - int(digits.size())), '0');
        digits.insert(digits.size() - std::size_t(scale_), 1, '.');
    }
    return (negative_ ? "-" : "") + digits;
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.negative_ = !negative_ && coefficient_ != 0;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    // Example: 1.1 (11, scale 1) plus 2.25 (225, scale 2) lifts 11 to 110 and gives 335 at scale
    // 2, which is 3.35.
    const int scale = std::max(a.scale_, b.scale_);
    return signedSum(a.negative_, scaledUp(a.coefficient_, scale - a.scale_), b.negative_,
                     scaledUp(b.coefficient_, scale - b.scale_), scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b)
{
    // Scales add: 4.9 x 100 is 49 x 100 at scale 1, so 4900 at scale 1, which is 490. A scale
    // above 28 is rounded away by fitted.
    return fitted(a.negative_ != b.negative_, Wide::product(a.coefficient_, b.coefficient_), a.scale_ + b.scale_);
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.coefficient_ == 0)
        throw std::domain_error("decimal division by zero");
    const bool negative = a.negative_ != b.negative_;
    // A zero dividend gives a positive zero, whatever the divisor's sign.
    if (a.coefficient_ == 0)
        return {};
    const u128 divisor = b.coefficient_;
    u128 q = a.coefficient_ / divisor;
    u128 r = a.coefficient_ % divisor;
    // A negative scale counts in powers of ten above one: 6 ÷ 0.02 starts as 3 at scale -2, and
    // the first loop makes it 300 at scale 0.
    int scale = a.scale_ - b.scale_;
    // Long division, one decimal digit at a time: first up to a scale of 0, then while digits fit.
    while (scale < 0) {
        const u128 next = q * 10 + (r * 10) / divisor;
        if (q > Decimal::maxCoefficient / 10 || next > Decimal::maxCoefficient)
            throw std::overflow_error("decimal overflow");
        q = next;
        r = (r * 10) % divisor;
        ++scale;
    }
    // Each pass appends one quotient digit; r stays below the divisor, so r * 10 fits in 128 bits.
    // Example: 0.35 ÷ 2 starts as 17 remainder 1 at scale 2 and becomes 175 at scale 3, that is
    // 0.175, with nothing left over.
    while (r != 0 && scale < Decimal::maxScale) {
        if (q > Decimal::maxCoefficient / 10)
            break;
        const u128 next = q * 10 + (r * 10) / divisor;
        if (next > Decimal::maxCoefficient)
            break;
        q = next;
        r = (r * 10) % divisor;
        ++scale;
    }
    Wide w = Wide::of(q);
    if (r != 0) {
        // Up when more than half the divisor remains, and on an exact half only when q is odd;
        // fitted deals with a carry past 96 bits.
        const u128 twice = r * 2;  // r < divisor < 2^96
        if (twice > divisor || (twice == divisor && (q & 1)))
            w.addSmall(1);
    }
    return fitted(negative, w, scale);
}

bool operator==(const Decimal& a, const Decimal& b)
{
    // Zeros compare by coefficient alone, so their signs and scales are ignored.
    if (a.coefficient_ == 0 || b.coefficient_ == 0)
        return a.coefficient_ == b.coefficient_;
    if (a.negative_ != b.negative_)
        return false;
    const int scale = std::max(a.scale_, b.scale_);
    // Example: 3.3 (33, scale 1) is lifted to 330 and equals 3.30.
    return compare(scaledUp(a.coefficient_, scale - a.scale_), scaledUp(b.coefficient_, scale - b.scale_)) == 0;
}

}  // namespace pelorin
