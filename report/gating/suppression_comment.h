// The comment that exempts a procedure from limits: `' qorvex: ignore` for
// all of them, `' qorvex: ignore McCabe, LOC` for those named.
#pragma once

#include <string_view>

namespace qorvex::cli {

// Whether the code line's comment exempts from the limit named `rule`.
bool SuppressesRule(std::u16string_view line, std::string_view rule);

}  // namespace qorvex::cli
