// The histogram's bars: one per value over a short span, round widths over
// a long one, negative values, and the split of each bar at the limit.
#include "platform/qt/histogram_bins.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qorvex::qt {
namespace {

TEST(HistogramBinsTest, BarsCoverTheValuesInRoundWidths) {
  const struct {
    std::vector<int64_t> values;
    int64_t first_low, width, bars;
  } kCases[] = {
      {{1, 1, 2, 14}, 1, 1, 14},  // a short span: a bar per value, empty ones too
      {{0, 100}, 0, 10, 11},      // 101 values in about 20 bars: 10 wide from 0
      {{7, 23, 46}, 6, 2, 21},    // 40 values: 20 bars 2 wide, from a multiple of 2
      {{-3, 4}, -3, 1, 8},        // below zero
      {{-23, 25}, -25, 5, 11},    // wide bars below zero begin at a multiple too
      {{5}, 5, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    const std::vector<HistogramBin> bins = HistogramBins(c.values, std::nullopt);
    ASSERT_EQ(static_cast<int64_t>(bins.size()), c.bars);
    EXPECT_EQ(bins.front().low, c.first_low);
    int64_t counted = 0;
    for (size_t k = 0; k < bins.size(); ++k) {
      EXPECT_EQ(bins[k].high - bins[k].low + 1, c.width);
      if (k > 0) {
        EXPECT_EQ(bins[k].low, bins[k - 1].high + 1);
      }
      EXPECT_EQ(bins[k].above, 0);
      counted += bins[k].within;
    }
    EXPECT_EQ(counted, static_cast<int64_t>(c.values.size()));
  }
  EXPECT_TRUE(HistogramBins({}, 3).empty());
}

TEST(HistogramBinsTest, ABarIsSplitAtTheLimit) {
  // Bars 0-9, 10-19, 20-29 ... of 0..100; the limit 14 splits 10-19.
  std::vector<int64_t> values(101);
  std::iota(values.begin(), values.end(), 0);
  const std::vector<HistogramBin> bins = HistogramBins(values, 14);
  ASSERT_EQ(bins.size(), 11u);
  EXPECT_EQ(bins[0].within, 10);
  EXPECT_EQ(bins[0].above, 0);
  EXPECT_EQ(bins[1].within, 5);  // 10..14
  EXPECT_EQ(bins[1].above, 5);   // 15..19
  EXPECT_EQ(bins[2].within, 0);
  EXPECT_EQ(bins[2].above, 10);
}

}  // namespace
}  // namespace qorvex::qt
