#include "toolkit/numtext.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace tk {

namespace {

// Number text is built and read here with "." for its point, whatever locale the C library was given
// (a desktop session sets the user's, where the point may be a comma); the system's separator is put
// in or taken out by the callers' own rules.
class PointDecimals {
public:
    PointDecimals() : previous_(uselocale(plain())) {}
    ~PointDecimals() { uselocale(previous_); }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    static locale_t plain()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        return c;
    }
    locale_t previous_;
};

// The value rounded to `digits` significant digits. Rounding to nearest can go past the largest double
// (1.7976931348623157E+308 to 15 digits is 1.79769313486232E+308, beyond it); then the last digit
// goes one step towards zero, to the largest number of that many digits that is still a double.
double finiteRounding(double value, int digits)
{
    char buffer[64];
    PointDecimals plainPoint;
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const double rounded = std::strtod(buffer, nullptr);
    if (!std::isinf(rounded))
        return rounded;
    // Only a mantissa of 1.797... or more gets here, so the step never borrows past its first digit.
    for (char* digit = std::strchr(buffer, 'e'); digit-- > buffer;) {
        if (*digit == '.')
            continue;
        if (*digit > '0') {
            --*digit;
            break;
        }
        *digit = '9';
    }
    return std::strtod(buffer, nullptr);
}

std::string formatDigits(double value, int digits, char decimalSeparator)
{
    if (std::isnan(value))
        return "0";
    if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    if (value == 0)
        return "0";  // also for -0
    // Rounded first, so the text never stands for a number beyond the largest double; %G of the
    // rounded value gives the same digits again, as it has no more of them than a double keeps.
    value = finiteRounding(value, digits);
    char buffer[64];
    PointDecimals plainPoint;
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    std::string text = buffer;
    // %G writes at least two exponent digits, as wanted ("1.5E-05"); only the separator changes.
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string formatNumber(double value, char decimalSeparator) { return formatDigits(value, 15, decimalSeparator); }

std::string formatSingle(float value, char decimalSeparator) { return formatDigits(double(value), 7, decimalSeparator); }

double roundSignificant(double value, int digits)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    return finiteRounding(value, digits);
}

NumberReading readNumber(std::string_view text, char decimalSeparator)
{
    // Gather the characters that belong to the number, dropping the skipped blanks.
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c))
            kept += c;

    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < kept.size() ? kept[k] : '\0'; };

    if (at(0) == '&' && (at(1) == 'H' || at(1) == 'h' || at(1) == 'O' || at(1) == 'o')) {
        const int base = (at(1) == 'H' || at(1) == 'h') ? 16 : 8;
        double value = 0;
        for (i = 2; i < kept.size(); ++i) {
            const char c = kept[i];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0 || digit >= base)
                break;
            value = value * base + digit;
        }
        if (!std::isfinite(value))
            return {std::numeric_limits<double>::max(), true};
        return {value, false};
    }

    std::string number;
    if (at(i) == '+' || at(i) == '-')
        number += kept[i++];
    bool digits = false;
    bool point = false;
    for (; i < kept.size(); ++i) {
        const char c = kept[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (!point && (c == '.' || c == decimalSeparator)) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return {0, false};
    if (at(i) == 'E' || at(i) == 'e' || at(i) == 'D' || at(i) == 'd') {
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (at(k) == '+' || at(k) == '-')
            exponent += kept[k++];
        bool exponentDigits = false;
        while (at(k) >= '0' && at(k) <= '9') {
            exponent += kept[k++];
            exponentDigits = true;
        }
        if (exponentDigits)
            number += exponent;
    }
    errno = 0;
    PointDecimals plainPoint;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return {value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest(), true};
    return {value, false};
}

std::size_t characterCount(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::size_t byteOffset(std::string_view text, std::size_t index)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == index)
            return i;
    return text.size();
}

}  // namespace tk
