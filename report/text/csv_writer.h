// Comma-separated records (RFC 4180): cells separated by commas, records
// ended by CR LF, a cell holding a comma, a double quote, a CR or an LF put
// between double quotes with its double quotes doubled. Cells are written in
// UTF-8 as they are: quoting keeps line breaks inside their cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/text/text_sink.h"

namespace qorvex::cli {

class CsvWriter {
 public:
  // Keeps the text for Take.
  CsvWriter() : text_(own_) {}
  // Writes into `sink`, which takes each record as it ends.
  explicit CsvWriter(TextSink& sink) : text_(sink.Text()), sink_(&sink) {}
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void Reserve(size_t size) {
    if (sink_ == nullptr) text_.reserve(size);
  }

  void Cell(std::u16string_view text);
  void Cell(std::string_view utf8);
  void Cell(int64_t value) { Cell(std::string_view(std::to_string(value))); }
  void EndLine() {
    text_ += "\r\n";
    at_line_start_ = true;
    if (sink_ != nullptr) sink_->Written();
  }
  // A record of one cell, or of none for an empty line.
  void Line(std::string_view utf8) {
    if (!utf8.empty()) Cell(utf8);
    EndLine();
  }

  std::string Take() { return std::move(text_); }

 private:
  std::string own_;
  std::string& text_;
  TextSink* sink_ = nullptr;
  bool at_line_start_ = true;
};

}  // namespace qorvex::cli
