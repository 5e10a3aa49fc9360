// The three result tables of the tool window, by their index in the control
// array ListViewResult(1..3) and on the tab strip.
#pragma once

#include <cstdint>
#include <string_view>

namespace qorvex {

enum ResultTable : int64_t {
  kProcedureTable = 1,  // "Prozeduren": one row per procedure
  kAverageTable = 2,    // "Ø Prozeduren": one averages row per module
  kModuleTable = 3,     // "Module": one row per module
};
inline constexpr int64_t kResultTableCount = 3;

// The first cell of the totals row that ends the averages and module tables.
inline constexpr std::u16string_view kTotalRowName = u"(gesamt)";

}  // namespace qorvex
