#include "report/tables/header_sort_ranks.h"

#include <algorithm>
#include <string>

#include "source/lower_case.h"

namespace qorvex::cli {

std::vector<int32_t> HeaderSortRanks(const ListView& table, int64_t column) {
  const auto rows = static_cast<size_t>(table.RowCount());
  const bool right = table.Column(column).Alignment == kAlignRight;
  size_t longest = 0;
  if (right) {
    for (size_t r = 0; r < rows; ++r) {
      longest = std::max(longest, table.Row(static_cast<int64_t>(r) + 1).Cell(column).size());
    }
  }
  std::vector<std::u16string> keys(rows);
  for (size_t r = 0; r < rows; ++r) {
    const std::u16string_view cell = table.Row(static_cast<int64_t>(r) + 1).Cell(column);
    std::u16string padded(right ? longest - cell.size() : 0, u' ');
    padded += cell;
    keys[r] = LowerCase(padded);
  }
  std::vector<uint32_t> order(rows);
  for (size_t r = 0; r < rows; ++r) order[r] = static_cast<uint32_t>(r);
  std::sort(order.begin(), order.end(), [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  std::vector<int32_t> ranks(rows);
  int32_t rank = -1;
  for (size_t k = 0; k < rows; ++k) {
    if (k == 0 || keys[order[k - 1]] != keys[order[k]]) ++rank;
    ranks[order[k]] = rank;
  }
  return ranks;
}

}  // namespace qorvex::cli
