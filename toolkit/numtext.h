// Numbers as text, for both programs: one formatter and one reader.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// 15 significant digits (a single: 7), no trailing zeros or decimal point, no thousands separators,
// a leading minus, exponent form ("1E+15", "1.5E-05") below 1E-4 or from 1E15 on (a single: from
// 1E7 on). Every finite number shown reads back as a finite number: where rounding would go past the
// largest double, the last digit rounds towards zero instead ("1.79769313486231E+308"). Infinity
// shows as the largest double of its sign, NaN as "0".
std::string formatNumber(double value, char decimalSeparator = '.');
std::string formatSingle(float value, char decimalSeparator = '.');

// Rounds to the given number of significant digits (what the formatter shows). A finite number stays
// finite, by the same rule as the formatter's.
double roundSignificant(double value, int digits = 15);

struct NumberReading {
    double value = 0;       // the largest finite value of its sign when the number is out of range
    bool outOfRange = false;
};

// Reads a number from the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand; an optional sign, digits with one decimal point ("." and, where the system uses another
// character, that one too), an optional exponent (E or D); &H and &O read hexadecimal and octal whole
// numbers. Reading stops at the first character that cannot continue the number; no number reads as 0.
NumberReading readNumber(std::string_view text, char decimalSeparator = '.');

// The length of a UTF-8 text in characters, not bytes: "÷" or an accented name count as they look.
std::size_t characterCount(std::string_view text);
// Where the character at `index` of a UTF-8 text starts, in bytes (the text's size past its end).
std::size_t byteOffset(std::string_view text, std::size_t index);

}  // namespace tk
