// The treemap's tiles: they fill the area without overlapping, each in
// proportion to its weight, in the order of the weights; a weight of 0 gets
// no tile.
#include "platform/qt/treemap_layout.h"

#include <gtest/gtest.h>

namespace qorvex::qt {
namespace {

TEST(TreemapLayoutTest, TilesFillTheAreaInProportionToTheirWeights) {
  // Neither at the origin nor square, so a layout that ignores the offset or mixes up width and
  // height fails.
  const QRectF area(10, 20, 400, 300);
  const std::vector<std::vector<double>> kCases = {
      {150, 96, 137, 37, 79, 123, 182, 100},  // the example's modules' LOC
      {1, 1, 1, 1},
      {1000, 1},
      {5},
  };
  for (const std::vector<double>& weights : kCases) {
    SCOPED_TRACE(::testing::PrintToString(weights));
    const std::vector<QRectF> rects = TreemapLayout(weights, area);
    ASSERT_EQ(rects.size(), weights.size());
    double total = 0;
    for (const double w : weights) total += w;
    double covered = 0;
    for (size_t k = 0; k < rects.size(); ++k) {
      const double size = rects[k].width() * rects[k].height();
      // For the weights 1000 and 1 the second tile gets 1/1001 of 120000, about 119.88.
      EXPECT_NEAR(size, weights[k] / total * area.width() * area.height(), 1e-6);
      EXPECT_TRUE(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(rects[k]));
      for (size_t m = 0; m < k; ++m) {
        // Neighbours share an edge, and rounding may make them overlap by a sliver; hence a limit
        // on the common area instead of a test for none.
        const QRectF both = rects[k].intersected(rects[m]);
        EXPECT_LT(both.width() * both.height(), 1e-6) << k << " and " << m;
      }
      covered += size;
    }
    // Together with the checks for containment and overlap, this shows that no gap is left.
    EXPECT_NEAR(covered, area.width() * area.height(), 1e-6);
  }
}

TEST(TreemapLayoutTest, WeightsOfNothingGetNoTile) {
  const std::vector<QRectF> rects = TreemapLayout({3, 0, -1, 1}, QRectF(0, 0, 100, 100));
  EXPECT_TRUE(rects[1].isEmpty());
  EXPECT_TRUE(rects[2].isEmpty());
  // Only 3 and 1 count: 3/4 of 10000 is 7500. Were -1 part of the total, the tile would get 3/3,
  // the whole area.
  EXPECT_NEAR(rects[0].width() * rects[0].height(), 7500, 1e-6);
  EXPECT_TRUE(TreemapLayout({0, 0}, QRectF(0, 0, 10, 10))[0].isEmpty());
}

TEST(TreemapLayoutTest, TilesOfEqualWeightAreSquares) {
  // Each tile should be 100 by 100; plain strips of 50 by 200 would have the right area but fail
  // here.
  for (const QRectF& rect : TreemapLayout({1, 1, 1, 1}, QRectF(0, 0, 200, 200))) {
    EXPECT_NEAR(rect.width(), rect.height(), 1e-6);
  }
}

}  // namespace
}  // namespace qorvex::qt
