// Display widths by binary search in the generated table of ranges.
#include "report/text/display_width.h"

#include <algorithm>

#include "report/text/display_width_table.h"

namespace qorvex::cli {
namespace {

// The code point that begins `utf8` at `at`, with `at` moved behind it. Its
// bytes are only counted, not checked: what is not a character is one column.
char32_t NextCodePoint(std::string_view utf8, size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
  for (; more > 0 && at < utf8.size(); --more) {
    const auto next = static_cast<unsigned char>(utf8[at]);
    if ((next & 0xC0) != 0x80) break;
    c = (c << 6) | (next & 0x3F);
    ++at;
  }
  return c;
}

}  // namespace

int CodePointWidth(char32_t c) {
  if (c < 0x300) return 1;
  const WidthRange* const end = kWidthRanges + kWidthRangeCount;
  const WidthRange* const range = std::upper_bound(
      kWidthRanges, end, c, [](char32_t x, const WidthRange& r) { return x < r.first; });
  if (range == kWidthRanges || c > range[-1].last) return 1;
  return range[-1].width;
}

size_t DisplayWidth(std::string_view utf8) {
  size_t width = 0;
  for (size_t at = 0; at < utf8.size();) {
    width += static_cast<size_t>(CodePointWidth(NextCodePoint(utf8, at)));
  }
  return width;
}

std::string_view CutToWidth(std::string_view utf8, size_t columns) {
  size_t width = 0;
  for (size_t at = 0; at < utf8.size();) {
    const size_t start = at;
    width += static_cast<size_t>(CodePointWidth(NextCodePoint(utf8, at)));
    if (width > columns) return utf8.substr(0, start);
  }
  return utf8;
}

}  // namespace qorvex::cli
