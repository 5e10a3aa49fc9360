// The comment that exempts a procedure from limits: `' qorvex: ignore` for
// all of them, `' qorvex: ignore McCabe, LOC` for those named.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::cli {

// Whether the code line's comment exempts from the limit named `rule`
// (ColumnLimit::name); a comment's names are read as --limit reads them.
bool SuppressesRule(std::u16string_view line, std::string_view rule);

// The names the line's ignore comment gives: none when it has no such
// comment, an empty list for one that names none (all limits).
std::optional<std::vector<std::u16string>> IgnoredNames(std::u16string_view line);

}  // namespace qorvex::cli
