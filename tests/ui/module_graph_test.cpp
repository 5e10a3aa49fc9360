// The modules' graph: edges from the matrix, cycles, and the clustered order.
#include "ui/module_graph.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qorvex {
namespace {

// Modules are numbered from 1. Each edge gets count 1, as the tests using this helper check only
// grouping and order.
std::vector<CouplingEdge> Edges(const std::vector<std::pair<int64_t, int64_t>>& pairs) {
  std::vector<CouplingEdge> edges;
  for (const auto& [from, to] : pairs) edges.push_back({from, to, 1});
  return edges;
}

TEST(ModuleGraphTest, EdgesAreTheNonZeroCellsByRowAndColumn) {
  CouplingMatrix matrix;
  matrix.Recreate(4);
  matrix.Add(3, 1, 2);
  matrix.Add(1, 4, 1);
  matrix.Add(1, 2, 5);
  matrix.Add(4, 3, 7);
  // The limit drops an edge at either end: 1 -> 4 and 4 -> 3 both go, leaving two of the four
  // cells. Row 3 was filled first, yet row 1 must come first.
  const auto edges = CouplingEdges(matrix, 3);  // module 4 is beyond n
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0].from, 1);
  EXPECT_EQ(edges[0].to, 2);
  EXPECT_EQ(edges[0].count, 5);
  EXPECT_EQ(edges[1].from, 3);
  EXPECT_EQ(edges[1].to, 1);
  EXPECT_EQ(edges[1].count, 2);
}

TEST(ModuleGraphTest, ComponentsComeAfterWhatTheyUse) {
  // 1 -> 2 <-> 3 -> 4, 5 alone, 6 -> 7 -> 8 -> 6 -> 1.
  const auto edges = Edges({{1, 2}, {2, 3}, {3, 2}, {3, 4}, {6, 7}, {7, 8}, {8, 6}, {6, 1}});
  const ModuleComponents c = StronglyConnectedModules(8, edges);
  using Members = std::vector<std::vector<int64_t>>;
  // 4 uses nothing, so it precedes the cycle {2, 3}, which precedes its user 1; {6, 7, 8} must
  // follow 1 because of 6 -> 1.
  EXPECT_EQ(c.components, (Members{{4}, {2, 3}, {1}, {5}, {6, 7, 8}}));
  for (int64_t m = 1; m <= 8; ++m) {
    // component_of is indexed by the module number itself, while its values are 0-based positions
    // in components.
    const auto& members = c.components[c.component_of[static_cast<size_t>(m)]];
    EXPECT_NE(std::find(members.begin(), members.end(), m), members.end()) << m;
  }
  EXPECT_TRUE(c.InCycle(2));
  EXPECT_TRUE(c.InCycle(8));
  // 1 leads into the cycle of 2 and 3 but no path returns to it, so it is not part of one.
  EXPECT_FALSE(c.InCycle(1));
  EXPECT_FALSE(c.InCycle(5));
  EXPECT_EQ(ClusteredModuleOrder(c), (std::vector<int64_t>{4, 2, 3, 1, 5, 6, 7, 8}));
  // Every edge between components points to one placed earlier.
  for (const CouplingEdge& e : edges) {
    // Equality covers edges inside a cycle: 2 -> 3 gives 1 and 1, while 6 -> 1 gives 4 and 2.
    EXPECT_GE(c.component_of[static_cast<size_t>(e.from)],
              c.component_of[static_cast<size_t>(e.to)]);
  }
}

TEST(ModuleGraphTest, LongChainsNeedNoDeepStack) {
  constexpr int64_t n = 32767;
  // One ring through every module, and a chain without a cycle.
  std::vector<std::pair<int64_t, int64_t>> ring, chain;
  // m % n + 1 wraps the last module to 1, closing the ring.
  for (int64_t m = 1; m <= n; ++m) ring.push_back({m, m % n + 1});
  for (int64_t m = 1; m < n; ++m) chain.push_back({m, m + 1});
  const ModuleComponents one = StronglyConnectedModules(n, Edges(ring));
  ASSERT_EQ(one.components.size(), 1u);
  EXPECT_EQ(one.components[0].size(), static_cast<size_t>(n));
  const ModuleComponents all = StronglyConnectedModules(n, Edges(chain));
  ASSERT_EQ(all.components.size(), static_cast<size_t>(n));
  // Module n uses nothing and comes first; module 1 depends on all the others and comes last.
  EXPECT_EQ(all.components.front(), std::vector<int64_t>{n});
  EXPECT_EQ(all.components.back(), std::vector<int64_t>{1});
}

TEST(ModuleGraphTest, NoModules) {
  const ModuleComponents c = StronglyConnectedModules(0, {});
  EXPECT_TRUE(c.components.empty());
  EXPECT_TRUE(ClusteredModuleOrder(c).empty());
}

}  // namespace
}  // namespace qorvex
