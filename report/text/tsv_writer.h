// Tab-separated lines, as `inspect` prints its records and `analyse` its
// tables: the cells of a line separated by one tab each, the line ended by a
// line feed. Cells are written in UTF-8, neither quoted nor escaped; a
// control character in a cell (a tab, a line break) becomes U+FFFD, so that a
// line holds exactly its cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "source/visible_text.h"

namespace qorvex::cli {

class TsvWriter {
 public:
  void Reserve(size_t size) { text_.reserve(size); }

  void Cell(std::u16string_view text) {
    Separate();
    AppendVisibleUtf8(text_, text);
  }
  void Cell(std::string_view utf8) {
    Separate();
    AppendVisibleUtf8(text_, utf8);
  }
  void Cell(int64_t value);
  void EndLine() {
    text_ += '\n';
    at_line_start_ = true;
  }
  // A line that is no record: a caption, an empty line between tables.
  void Line(std::string_view utf8) {
    text_ += utf8;
    EndLine();
  }

  std::string Take() { return std::move(text_); }

 private:
  void Separate() {
    if (!at_line_start_) text_ += '\t';
    at_line_start_ = false;
  }

  std::string text_;
  bool at_line_start_ = true;
};

}  // namespace qorvex::cli
