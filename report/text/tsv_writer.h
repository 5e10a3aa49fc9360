// Tab-separated lines, as `inspect` prints its records and `analyse` its
// tables: the cells of a line separated by one tab each, the line ended by a
// line feed. Cells are written in UTF-8, neither quoted nor escaped; a
// control character in a cell (a tab, a line break) becomes U+FFFD, so that a
// line holds exactly its cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/text/text_sink.h"
#include "source/visible_text.h"

namespace qorvex::cli {

class TsvWriter {
 public:
  // Keeps the text for Take.
  TsvWriter() : text_(own_) {}
  // Writes into `sink`, which takes each line as it ends.
  explicit TsvWriter(TextSink& sink) : text_(sink.Text()), sink_(&sink) {}
  TsvWriter(const TsvWriter&) = delete;
  TsvWriter& operator=(const TsvWriter&) = delete;

  void Reserve(size_t size) {
    if (sink_ == nullptr) text_.reserve(size);
  }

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
    if (sink_ != nullptr) sink_->Written();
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

  std::string own_;
  std::string& text_;
  TextSink* sink_ = nullptr;
  bool at_line_start_ = true;
};

}  // namespace qorvex::cli
