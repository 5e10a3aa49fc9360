// What a finding's reader can do about it: for each column a limit may
// name, how to lower its value. Code scanning and SonarQube show it beside
// what the column counts.
#pragma once

#include <string_view>

#include "report/gating/column_limits.h"

namespace qorvex::cli {

// How to lower the column's value, a sentence or two; every column a limit
// may name has it.
std::string_view HowToLower(const ColumnLimit& limit);

// The README's section on the columns, where every column is explained.
inline constexpr std::string_view kColumnsSection = "what-the-columns-mean";

}  // namespace qorvex::cli
