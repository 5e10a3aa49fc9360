// Quoting of csv cells.
#include "report/text/csv_writer.h"

#include "source/utf.h"

namespace qorvex::cli {

// Both overloads end in the UTF-8 one, which puts a comma before each cell but a record's first.
void CsvWriter::Cell(std::u16string_view text) { Cell(std::string_view(ToUtf8(text))); }

void CsvWriter::Cell(std::string_view utf8) {
  if (!at_line_start_) text_ += ',';
  at_line_start_ = false;
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
    text_ += utf8;
    return;
  }
  text_ += '"';
  for (const char c : utf8) {
    // Doubles an inner quote: a"b is written as "a""b".
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

}  // namespace qorvex::cli
