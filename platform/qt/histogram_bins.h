// The bars of a histogram over whole numbers: one bar per value while the
// values span few, else bars of a round width (2, 5, 10, 20, 50, ...), each
// split at a limit into the values up to it and those above.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qorvex::qt {

struct HistogramBin {
  int64_t low = 0;     // the least value of the bar
  int64_t high = 0;    // the greatest
  int64_t within = 0;  // values up to the limit (all values without one)
  int64_t above = 0;   // values above the limit
};

// The least of 1, 2, 5, 10, 20, 50, ... that covers `span` values in `parts`
// steps: the width of a bar, the step between an axis' ticks.
int64_t RoundStep(int64_t span, int parts);

// Bars from the least to the greatest value, at most about `bars` of them,
// none for no values.
std::vector<HistogramBin> HistogramBins(const std::vector<int64_t>& values,
                                        std::optional<int64_t> limit, int bars = 20);

}  // namespace qorvex::qt
