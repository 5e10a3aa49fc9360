// The numbers in the result tables' cells, which hold text: "14", "18%",
// "7 (+2)".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qorvex::cli {

// The whole number the cell begins with ("18%" is 18, "7 (+2)" is 7); none
// for an empty cell, "???" or other text.
std::optional<int64_t> LeadingNumber(std::u16string_view cell);

// The n of a "(+n)" in the cell: the private count beside the public one.
std::optional<int64_t> PrivateCount(std::u16string_view cell);

}  // namespace qorvex::cli
