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
  struct Line {
    std::vector<std::string> cells;
    std::vector<bool> numbers;
  };
  std::vector<Line> lines_;
  bool at_line_start_ = true;
};

}  // namespace qorvex::cli
