// The ranks order rows as a header click on the tool window's table does,
// first click and second, for every kind of cell the tables hold.
#include "report/tables/header_sort_ranks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "grid/grid_operations.h"

namespace qorvex::cli {
namespace {

// Rows named by their first cell, which the test keeps unique.
const char16_t* const kRows[] = {
    u"r1\tBeta\t10\t4 {1...5}\t7 (+2)\t18%\t",   u"r2\talpha\t9\t12 {2...30}\t7 (+10)\t5%\t3",
    u"r3\tÄrger\t100\t4 {1...5}\t12 (+0)\t100%\t", u"r4\tbeta\t-1\t0.5 {0...1}\t0 (+0)\t0%\t12",
    u"r5\tZeta\t10\t4.2 {1...9}\t7 (+2)\t18%\t2",
};

void Fill(ListView& table) {
  SetupColumns(table, u"Name,1000,Text,1000,Zahl,600R,Mittel,800R,Paar,800R,Anteil,600R,Leer,600R");
  for (const char16_t* row : kRows) AddRowFromTabs(table, row);
}

std::vector<std::u16string> Names(const ListView& table) {
  std::vector<std::u16string> names;
  for (int64_t r = 1; r <= table.RowCount(); ++r) names.emplace_back(table.Row(r).Cell(1));
  return names;
}

TEST(HeaderSortRanksTest, OrderRowsAsTheHeaderClickDoesBothWays) {
  ListView probe;
  Fill(probe);
  const std::vector<std::u16string> names = Names(probe);
  for (int64_t column = 2; column <= probe.ColumnCount(); ++column) {
    // The click, twice, on a fresh table.
    ListView clicked;
    Fill(clicked);
    Screen screen;
    SortByColumn(clicked, column, screen);
    const std::vector<std::u16string> ascending = Names(clicked);
    SortByColumn(clicked, column, screen);
    const std::vector<std::u16string> descending = Names(clicked);

    // The page: a stable sort by rank from the run's order, then again the
    // other way from the order the first left.
    const std::vector<int32_t> ranks = HeaderSortRanks(probe, column);
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
    std::vector<std::u16string> by_rank;
    for (const size_t r : order) by_rank.push_back(names[r]);
    EXPECT_EQ(by_rank, ascending) << "column " << column;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranks[b] < ranks[a]; });
    by_rank.clear();
    for (const size_t r : order) by_rank.push_back(names[r]);
    EXPECT_EQ(by_rank, descending) << "column " << column;
  }
}

TEST(HeaderSortRanksTest, EqualCellsShareARank) {
  ListView table;
  Fill(table);
  // beta = Beta; Ä after z, code unit by code unit.
  EXPECT_EQ(HeaderSortRanks(table, 2), (std::vector<int32_t>{1, 0, 3, 1, 2}));
  // Padded: "  9" < " -1" < " 10" < "100".
  EXPECT_EQ(HeaderSortRanks(table, 3), (std::vector<int32_t>{2, 0, 3, 1, 2}));
}

}  // namespace
}  // namespace qorvex::cli
