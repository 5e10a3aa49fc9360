// Padding of the records to their columns' widths.
#include "report/text/aligned_writer.h"

#include <algorithm>

#include "report/text/display_width.h"
#include "source/visible_text.h"

namespace qorvex::cli {

void AlignedWriter::Add(std::string_view visible, bool number) {
  const size_t begin = text_.size();
  text_ += visible;
  cells_.push_back(
      {text_.size(), DisplayWidth(std::string_view(text_).substr(begin)), column_++, number});
}

void AlignedWriter::Cell(std::u16string_view text) {
  std::string visible;
  AppendVisibleUtf8(visible, text);
  Add(visible, false);
}

void AlignedWriter::Cell(std::string_view utf8) {
  std::string visible;
  AppendVisibleUtf8(visible, utf8);
  Add(visible, false);
}

void AlignedWriter::Cell(int64_t value) { Add(std::to_string(value), true); }

void AlignedWriter::EndLine() {
  // An empty line is a line of one empty cell.
  if (column_ == 0) Add("", false);
  column_ = 0;
}

std::string AlignedWriter::Take() {
  std::vector<size_t> widths;
  std::vector<bool> right;  // a column with a number in it
  for (const CellText& cell : cells_) {
    if (cell.column >= widths.size()) {
      widths.resize(cell.column + 1, 0);
      right.resize(cell.column + 1, false);
    }
    widths[cell.column] = std::max(widths[cell.column], cell.width);
    if (cell.number) right[cell.column] = true;
  }
  std::string out;
  out.reserve(text_.size() + cells_.size() * 4);
  size_t begin = 0;
  for (size_t k = 0; k < cells_.size(); ++k) {
    const CellText& cell = cells_[k];
    const std::string_view text = std::string_view(text_).substr(begin, cell.end - begin);
    begin = cell.end;
    const bool last = k + 1 == cells_.size() || cells_[k + 1].column == 0;
    if (cell.column > 0) out += "  ";
    const size_t pad = widths[cell.column] - cell.width;
    if (right[cell.column]) out.append(pad, ' ');
    out += text;
    if (!right[cell.column] && !last) out.append(pad, ' ');
    if (last) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += '\n';
    }
  }
  text_.clear();
  cells_.clear();
  return out;
}

}  // namespace qorvex::cli
