// Padding of the records to their columns' widths.
#include "apps/qorvex/aligned_writer.h"

#include <algorithm>

#include "apps/qorvex/display_width.h"
#include "source/visible_text.h"

namespace qorvex::cli {

void AlignedWriter::Cell(std::u16string_view text) { Cell(std::string_view(VisibleUtf8(text))); }

void AlignedWriter::Cell(std::string_view utf8) {
  // A line is added with its first cell, not when the previous one ends, so no empty line trails
  // the output.
  if (at_line_start_) lines_.emplace_back();
  at_line_start_ = false;
  std::string visible;
  AppendVisibleUtf8(visible, utf8);
  lines_.back().cells.push_back(std::move(visible));
  lines_.back().numbers.push_back(false);
}

void AlignedWriter::Cell(int64_t value) {
  Cell(std::string_view(std::to_string(value)));
  // Must follow the call above, which adds the cell marked as text.
  lines_.back().numbers.back() = true;
}

void AlignedWriter::EndLine() {
  // Without a cell since the last call, this keeps an empty line.
  if (at_line_start_) lines_.emplace_back();
  at_line_start_ = true;
}

std::string AlignedWriter::Take() {
  // The widths depend on every line, so nothing is padded before this call. Lines may differ in
  // their number of cells.
  std::vector<size_t> widths;
  std::vector<bool> right;  // a column with a number in it
  for (const Line& line : lines_) {
    if (line.cells.size() > widths.size()) {
      widths.resize(line.cells.size(), 0);
      right.resize(line.cells.size(), false);
    }
    for (size_t c = 0; c < line.cells.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(line.cells[c]));
      if (line.numbers[c]) right[c] = true;
    }
  }
  std::string out;
  for (const Line& line : lines_) {
    std::string text;
    for (size_t c = 0; c < line.cells.size(); ++c) {
      if (c > 0) text += "  ";
      // The subtraction cannot wrap, as the width is the maximum over these same cells. Under the
      // title "LOC", a 7 gets two blanks in front.
      const std::string pad(widths[c] - DisplayWidth(line.cells[c]), ' ');
      text += right[c] ? pad + line.cells[c] : line.cells[c] + pad;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text;
    out += '\n';
  }
  lines_.clear();
  return out;
}

}  // namespace qorvex::cli
