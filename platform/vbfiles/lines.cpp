// Splitting decoded text into physical lines; nothing inside a line changes.
#include "platform/vbfiles/lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/vbfiles/input_limits.h"
#include "source/unit_search.h"

namespace qorvex::vbfiles {
namespace {

// Per 64 units of the text, bit k telling of unit k: a line end (CR or LF),
// no blank (neither blank nor tab), a mark (apostrophe, quote or colon). The
// lines are then read off the bits: every unit is looked at once, in
// blocks, instead of two or three searches that each stop once per line.
struct UnitBits {
  uint64_t line_end = 0;
  uint64_t not_blank = 0;
  uint64_t mark = 0;
};

constexpr size_t kBlock = 64;

UnitBits ClassifyBlock(const char16_t* p) {
  using unit_search_detail::LaneBits;
  using unit_search_detail::Mask;
  using unit_search_detail::Units;
  UnitBits bits;
  for (size_t half = 0; half < kBlock; half += 16) {
    Mask line_end[2], blank[2], mark[2];
    for (size_t k = 0; k < 2; ++k) {
      Units v;
      std::memcpy(&v, p + half + 8 * k, sizeof v);
      line_end[k] = Mask((v == u'\r') | (v == u'\n'));
      blank[k] = Mask((v == u' ') | (v == u'\t'));
      mark[k] = Mask((v == u'\'') | (v == u'"') | (v == u':'));
    }
    bits.line_end |= uint64_t{LaneBits(line_end[0], line_end[1])} << half;
    bits.not_blank |= uint64_t{static_cast<uint16_t>(~LaneBits(blank[0], blank[1]))} << half;
    bits.mark |= uint64_t{LaneBits(mark[0], mark[1])} << half;
  }
  return bits;
}

// The first position at or after `from` whose bit (the member `field`) is
// set, or `limit` when none is before it. The search stops at `limit`: a
// line's mark is looked for within the line, not through the rest of a
// file that has none.
size_t NextSet(const std::vector<UnitBits>& blocks, uint64_t UnitBits::*field, size_t from,
               size_t limit) {
  size_t b = from / kBlock;
  const size_t last = std::min(limit / kBlock, blocks.size() - 1);
  if (from >= limit || b > last) return limit;
  uint64_t word = blocks[b].*field & (~uint64_t{0} << (from % kBlock));
  while (word == 0) {
    if (++b > last) return limit;
    word = blocks[b].*field;
  }
  return std::min(b * kBlock + static_cast<size_t>(std::countr_zero(word)), limit);
}

}  // namespace

std::vector<PhysicalLine> SplitPhysicalLines(std::u16string_view text,
                                             std::vector<int64_t>* cut_lines) {
  // DOS editors ended files with Ctrl-Z; it is not part of the last line.
  while (!text.empty() && text.back() == u'\x1A') text.remove_suffix(1);
  const size_t size = text.size();
  std::vector<UnitBits> blocks((size + kBlock - 1) / kBlock);
  for (size_t b = 0; b < blocks.size(); ++b) {
    const size_t at = b * kBlock;
    if (size - at >= kBlock) {
      blocks[b] = ClassifyBlock(text.data() + at);
    } else {
      // The last units, padded with zeros: no line end, no mark, no blank.
      char16_t tail[kBlock] = {};
      std::memcpy(tail, text.data() + at, (size - at) * sizeof(char16_t));
      blocks[b] = ClassifyBlock(tail);
    }
  }
  std::vector<PhysicalLine> lines;
  lines.reserve(size / 24 + 1);  // about the lines of typical code, so rarely grown
  size_t start = 0;
  while (start < size) {
    const size_t end = NextSet(blocks, &UnitBits::line_end, start, size);
    // A terminator is no blank, so the indentation ends within the line;
    // the blanks in front of it hold no mark.
    const size_t indent_end = NextSet(blocks, &UnitBits::not_blank, start, end);
    const size_t mark = NextSet(blocks, &UnitBits::mark, start, end);
    size_t length = end - start;
    if (length > kMaxLineLength) {
      length = kMaxLineLength;
      if (cut_lines != nullptr) cut_lines->push_back(static_cast<int64_t>(lines.size()) + 1);
    }
    lines.push_back({text.substr(start, length), std::min(indent_end - start, length),
                     std::min(mark - start, length)});
    if (end == size || lines.size() > kMaxLinesPerFile) break;
    start = end + ((text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') ? 2 : 1);
  }
  return lines;
}

std::vector<std::u16string> SplitLines(std::u16string_view text, std::vector<int64_t>* cut_lines) {
  std::vector<std::u16string> lines;
  for (const PhysicalLine& line : SplitPhysicalLines(text, cut_lines)) {
    lines.emplace_back(line.text);
  }
  return lines;
}

}  // namespace qorvex::vbfiles
