// Predictions: during a pause the class says which number comes next, in an input box, until it is
// right or the box is left empty.
#pragma once

#include "counter/rondelo.h"

namespace rondelo {

// predictnext with one counter, predictnext2 with two.
void predict(Rondelo& p);
void predictnext(Rondelo& p);
// Counter 1 until its answer is right, then counter 2; counter 1 is not asked again.
void predictnext2(Rondelo& p);

}  // namespace rondelo
