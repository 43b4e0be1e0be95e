// A decimal number for the answers of decimal questions: sign, a 96-bit whole coefficient and a
// power-of-ten scale of 0 to 28, so up to 28 significant digits. 1.1 + 2.2 is exactly 3.3 here,
// where double arithmetic gives 3.3000000000000003 and would refuse the pupil's 3.3.
#pragma once

#include <string>

namespace pelorin {

__extension__ typedef unsigned __int128 DecimalCoefficient;

class Decimal {
public:
    static constexpr int maxScale = 28;
    // 2^96 - 1 = 79228162514264337593543950335: the largest coefficient.
    static constexpr DecimalCoefficient maxCoefficient = (DecimalCoefficient(1) << 96) - 1;

    Decimal() = default;  // 0

    // (-1)^negative x coefficient / 10^scale. Throws std::out_of_range when the coefficient needs more
    // than 96 bits or the scale is outside 0..28.
    static Decimal fromParts(bool negative, DecimalCoefficient coefficient, int scale);
    // The double rounded to 15 significant digits (what the screen shows of it). Magnitudes below
    // 0.5E-28 become 0. Throws std::overflow_error when the value needs more than 96 bits, and
    // std::domain_error for infinity and NaN.
    static Decimal fromDouble(double value);
    // The double nearest to the decimal value.
    double toDouble() const;
    // Plain decimal text with "." and no exponent, keeping the scale's zeros ("3.30" for 330 scale 2).
    std::string toString() const;

    bool negative() const { return negative_; }
    DecimalCoefficient coefficient() const { return coefficient_; }
    int scale() const { return scale_; }

    // Exact whenever the result fits 96 bits at a scale of 28 or less; otherwise the result is
    // rounded to the nearest (ties to even) at the largest scale that fits. A whole part that does not
    // fit 96 bits throws std::overflow_error.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // The quotient to the full precision (ties to even). A zero divisor throws std::domain_error.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;

    // Equal in value, whatever the scale (3.3 equals 3.30; 0 equals -0).
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    bool negative_ = false;
    DecimalCoefficient coefficient_ = 0;
    int scale_ = 0;
};

}  // namespace pelorin
