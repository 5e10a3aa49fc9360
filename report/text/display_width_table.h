// The code points whose width on a terminal is not 1, as ranges in
// ascending order that do not overlap (generated from the Unicode Character
// Database by tools/gen_display_width_table.py).
#pragma once

namespace qorvex::cli {

struct WidthRange {
  char32_t first;
  char32_t last;
  unsigned char width;  // 0 or 2
};

extern const WidthRange kWidthRanges[];
extern const int kWidthRangeCount;

}  // namespace qorvex::cli
