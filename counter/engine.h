// The counting engine: a run lives inside the Start button's click handler and returns when it has
// ended, by Stop or at the count limit.
#pragma once

#include "counter/rondelo.h"

namespace rondelo {

// Runs countloop with one counter, countloop2 with two.
void begincount(Rondelo& p);
// One counting run with counter 1.
void countloop(Rondelo& p);
// One counting run with both counters in lock-step.
void countloop2(Rondelo& p);

}  // namespace rondelo
