// Predictions: during a pause the class says which number comes next, in an input box, until it is
// right or the box is left empty.
#pragma once

#include <string_view>

#include "counter/rondelo.h"

namespace rondelo {

// A typed answer is right when it equals the next value at the 15 digits the counter shows, so a
// decimal count is judged by the number on the board. It is read as the board writes it, with the
// system's decimal separator, and with "." too. A number beyond the range of a double is never right,
// not even where the next value is the largest double.
bool predictionIsRight(std::string_view answer, double next, char decimalSeparator);

// predictnext with one counter, predictnext2 with two.
void predict(Rondelo& p);
void predictnext(Rondelo& p);
// Counter 1 until its answer is right, then counter 2; counter 1 is not asked again.
void predictnext2(Rondelo& p);

}  // namespace rondelo
