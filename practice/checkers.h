// The checkers' arithmetic: the correct answer of a question and the reading of a typed answer.
// The window's checker stores both in the set record, compares them and praises or asks again.
#pragma once

#include <string_view>

#include "practice/catalogue.h"

namespace pelorin {

// The correct answer of the question under the given checker. The double checkers add from the left;
// the decimal checkers take each number rounded to 15 significant digits as a decimal, work in decimal
// arithmetic and give the double nearest to the result rounded to 15 significant digits (4.9 x 100 is
// 490, 0.35 ÷ 2 is 0.175). The missing-number checkers take the second number (the total) less the
// first. A division by 0 gives the double quotient (infinite or NaN), which no typed answer equals.
double correctAnswer(CheckerId checker, const QuestionNumbers& numbers);

struct TypedAnswer {
    double value = 0;       // what goes into typedAnswer[q]
    bool readable = true;   // false for a number beyond the range of a double: always a wrong answer
};

// Reads the answer box as the pupil's number: blanks anywhere are skipped, "." (and the system's own
// separator) is the decimal point, reading stops at the first character that cannot continue the
// number, and text with no number reads as 0.
TypedAnswer readTypedAnswer(std::string_view text, char decimalSeparator = '.');

// Right only when the typed number is readable and equal to the correct answer as a double.
bool isRightAnswer(const TypedAnswer& typed, double correct);

}  // namespace pelorin
