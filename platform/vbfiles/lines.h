// Physical lines of a decoded file: trailing Ctrl-Z dropped, then CR LF, LF
// and CR each end a line; a terminator at the very end starts no new line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::vbfiles {

// A physical line with what the same pass finds out about it: where its
// indentation ends and where its first apostrophe, quote or colon stands.
// The readings behind the split start from there instead of scanning the
// line for them again.
struct PhysicalLine {
  std::u16string_view text;  // without its terminator
  size_t indent = 0;         // leading blanks and tabs
  size_t first_mark = 0;     // the first ', " or :; the size of `text` when none
};

// The lines of `text`, which must outlive them. A line past kMaxLineLength is
// cut there and its number (1-based) added to `cut_lines` when given. The
// split stops once it has one line more than kMaxLinesPerFile: a file with
// that many is not read further.
std::vector<PhysicalLine> SplitPhysicalLines(std::u16string_view text,
                                             std::vector<int64_t>* cut_lines = nullptr);

std::vector<std::u16string> SplitLines(std::u16string_view text,
                                       std::vector<int64_t>* cut_lines = nullptr);

}  // namespace qorvex::vbfiles
