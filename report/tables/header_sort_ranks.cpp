#include "report/tables/header_sort_ranks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // Rows of the same cell share its key: a column of numbers has few
  // distinct cells, whose keys alone are made and sorted.
  std::unordered_map<std::u16string_view, uint32_t> cell_ids;
  std::vector<uint32_t> id_of_row(rows);
  std::vector<std::u16string> keys;
  for (size_t r = 0; r < rows; ++r) {
    const std::u16string_view cell = table.Row(static_cast<int64_t>(r) + 1).Cell(column);
    const auto [at, added] = cell_ids.try_emplace(cell, static_cast<uint32_t>(keys.size()));
    if (added) {
      std::u16string padded(right ? longest - cell.size() : 0, u' ');
      padded += cell;
      keys.push_back(LowerCase(padded));
    }
    id_of_row[r] = at->second;
  }
  std::vector<uint32_t> order(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) order[k] = static_cast<uint32_t>(k);
  std::sort(order.begin(), order.end(), [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  // Different cells may lower-case to one key ("A" and "a"): they share a rank.
  std::vector<int32_t> rank_of_id(keys.size());
  int32_t rank = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || keys[order[k - 1]] != keys[order[k]]) ++rank;
    rank_of_id[order[k]] = rank;
  }
  std::vector<int32_t> ranks(rows);
  for (size_t r = 0; r < rows; ++r) ranks[r] = rank_of_id[id_of_row[r]];
  return ranks;
}

}  // namespace qorvex::cli
