// Comma-separated records (RFC 4180): cells separated by commas, records
// ended by CR LF, a cell holding a comma, a double quote, a CR or an LF put
// between double quotes with its double quotes doubled. Cells are written in
// UTF-8 as they are: quoting keeps line breaks inside their cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qorvex::cli {

class CsvWriter {
 public:
  void Reserve(size_t size) { text_.reserve(size); }

  void Cell(std::u16string_view text);
  void Cell(std::string_view utf8);
  void Cell(int64_t value) { Cell(std::string_view(std::to_string(value))); }
  void EndLine() {
    text_ += "\r\n";
    at_line_start_ = true;
  }
  // A record of one cell, or of none for an empty line.
  void Line(std::string_view utf8) {
    if (!utf8.empty()) Cell(utf8);
    EndLine();
  }

  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool at_line_start_ = true;
};

}  // namespace qorvex::cli
