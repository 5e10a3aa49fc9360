// Nearness by edit distance on the lower-cased names.
#include "report/text/closest_names.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "source/lower_case.h"

namespace qorvex::cli {
namespace {

// Ranks names by their nearness to a wanted one. ClosestNames lower-cases both sides, puts names
// that contain the wanted text or are contained in it first, and orders by edit distance within
// each group. EditDistance keeps a single row of the distance table and saves the diagonal value
// before it is overwritten, so memory grows with the second text only.
size_t EditDistance(std::u16string_view a, std::u16string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<size_t> ClosestNames(const std::vector<std::u16string>& names,
                                 std::u16string_view wanted, size_t limit) {
  if (wanted.size() > kLongestNearName) return {};
  const std::u16string lower_wanted = LowerCase(wanted);
  // Compared member by member: false sorts before true, hence the negated flag, and the position
  // settles ties in list order.
  std::vector<std::tuple<bool, size_t, size_t>> ranked;  // not held, distance, position
  for (size_t i = 0; i < names.size(); ++i) {
    const std::u16string name = LowerCase(names[i]);
    // An empty text is found in every name, so without this check all would count as held.
    const bool held = !lower_wanted.empty() && (name.find(lower_wanted) != std::u16string::npos ||
                                                lower_wanted.find(name) != std::u16string::npos);
    ranked.emplace_back(!held, EditDistance(name, lower_wanted), i);
  }
  // Keeps the sorted part within the list when fewer names exist than the limit allows.
  const size_t count = std::min(limit, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<ptrdiff_t>(count), ranked.end());
  std::vector<size_t> positions;
  for (size_t k = 0; k < count; ++k) positions.push_back(std::get<2>(ranked[k]));
  return positions;
}

}  // namespace qorvex::cli
