// The names nearest to one that was not found, for messages that list the
// few a user most likely meant instead of all of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::cli {

// The positions in `names` of at most `limit` names, nearest first: those
// that hold `wanted` (or that `wanted` holds) without regard to case, then by
// the number of code units to insert, delete or change; ties in list order.
// None for a `wanted` longer than kLongestNearName: no name is near it, and
// measuring the distance to a very long one would take long.
std::vector<size_t> ClosestNames(const std::vector<std::u16string>& names,
                                 std::u16string_view wanted, size_t limit);
inline constexpr size_t kLongestNearName = 64;

}  // namespace qorvex::cli
