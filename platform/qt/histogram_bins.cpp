/*
 * Sorts whole numbers into bars of equal, round width. RoundStep finds the width, the first bar
 * starts at a multiple of it, and each value then finds its bar by division.
 */
#include "platform/qt/histogram_bins.h"

#include <algorithm>

namespace qorvex::qt {
namespace {

// Division rounding towards minus infinity.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

// Needs parts above 0. For a span of 45 in 20 parts, 1 covers 20 and 2 covers 40, so the result is
// 5.
int64_t RoundStep(int64_t span, int parts) {
  for (int64_t decade = 1;; decade *= 10) {
    for (const int64_t step : {1, 2, 5}) {
      if (step * decade * parts >= span) return step * decade;
    }
  }
}

std::vector<HistogramBin> HistogramBins(const std::vector<int64_t>& values,
                                        std::optional<int64_t> limit, int bars) {
  if (values.empty()) return {};
  const auto [least, greatest] = std::minmax_element(values.begin(), values.end());
  const int64_t width = RoundStep(*greatest - *least + 1, std::max(bars, 1));
  // With values from -3 to 41 and width 5 this gives -5, and 10 bars.
  const int64_t first = FloorDiv(*least, width) * width;
  std::vector<HistogramBin> bins(static_cast<size_t>((*greatest - first) / width + 1));
  for (size_t k = 0; k < bins.size(); ++k) {
    bins[k].low = first + static_cast<int64_t>(k) * width;
    bins[k].high = bins[k].low + width - 1;
  }
  for (const int64_t value : values) {
    HistogramBin& bin = bins[static_cast<size_t>((value - first) / width)];
    // A value equal to the limit counts as within.
    ++(limit && value > *limit ? bin.above : bin.within);
  }
  return bins;
}

}  // namespace qorvex::qt
