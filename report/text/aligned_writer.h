// Records for people: the cells of each column padded with blanks to the
// column's widest cell, two blanks between columns, numbers aligned right.
// The same calls as TsvWriter and CsvWriter, so that one walk over the
// records serves all three.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::cli {

class AlignedWriter {
 public:
  void Cell(std::u16string_view text);
  void Cell(std::string_view utf8);
  // Numbers stand right in their column; a column of numbers under a title
  // is aligned right as a whole.
  void Cell(int64_t value);
  void EndLine();

  std::string Take();

 private:
  // The cells are kept in one text, a line's cells after each other.
  struct CellText {
    size_t end;     // where the cell's text ends in `text_`
    size_t width;   // its display width
    size_t column;  // 0 for a line's first cell
    bool number;
  };
  void Add(std::string_view visible, bool number);

  std::string text_;
  std::vector<CellText> cells_;
  size_t column_ = 0;  // of the next cell
};

}  // namespace qorvex::cli
