// The graph procedures: each checks the number of counts, configures the graph window's graph with
// the values counted so far and shows the window modally, returning when it is closed. Line Graph and
// Bar Graph replace the window from inside its own click handler: there the modal show returns at
// once and the window's one modal loop goes on, so however often the teacher switches, closing the
// window returns once, to the pause dialog.
#pragma once

#include <cstdint>

#include "counter/rondelo.h"

namespace rondelo {

// The most counts each graph shows: the line graphs keep to 3798 data values in all.
constexpr std::int32_t maxLineGraphCounts = 3797;
constexpr std::int32_t maxLineGraph2Counts = 1898;
constexpr std::int32_t maxBarGraphCounts = 200;
constexpr std::int32_t maxBarGraph2Counts = 100;

void showlinegraph(Rondelo& p);  // linegraph or linegraph2, by the number of counters
void showbargraph(Rondelo& p);   // bargraph or bargraph2
void linegraph(Rondelo& p);
void linegraph2(Rondelo& p);
void bargraph(Rondelo& p);
void bargraph2(Rondelo& p);
void printgraph(Rondelo& p);
void savegraph(Rondelo& p);

// The count axis's label spacing: countsMade / 10, halves to even, at least 1.
std::int16_t labelspacing(std::int32_t countsMade);

}  // namespace rondelo
