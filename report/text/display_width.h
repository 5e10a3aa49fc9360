// Widths of text on a terminal, in columns: East Asian Wide and Fullwidth
// characters take two, combining marks none, every other character one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorvex::cli {

int CodePointWidth(char32_t c);
// Of UTF-8 text; a byte that begins no valid sequence counts as one column.
size_t DisplayWidth(std::string_view utf8);
// The longest beginning of `utf8` that fits in `columns`, cut between
// characters.
std::string_view CutToWidth(std::string_view utf8, size_t columns);

}  // namespace qorvex::cli
