// The counting engine: a run lives inside the Start button's click handler and returns when it has
// ended, by Stop or at the count limit. It shows each count on the board's counters and places the
// pause dialog beside the board's window.
#pragma once

#include "counter/display.h"
#include "counter/rondelo.h"

namespace rondelo {

// Runs countloop with one counter, countloop2 with two.
void begincount(Rondelo& p, CounterBoard board);
// One counting run with counter 1.
void countloop(Rondelo& p, CounterBoard board);
// One counting run with both counters in lock-step.
void countloop2(Rondelo& p, CounterBoard board);

// Count Faster: a quarter of a second less between counts, down to none.
void countFaster(CounterSettings& s);
// Count Slower: a quarter of a second more between counts, while it is below five seconds.
void countSlower(CounterSettings& s);

}  // namespace rondelo
