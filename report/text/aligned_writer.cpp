// Padding of the records to their columns' widths.
#include "report/text/aligned_writer.h"

#include <algorithm>
#include <cstdint>

#include "report/text/display_width.h"
#include "source/visible_text.h"

namespace qorvex::cli {

void AlignedWriter::Add(std::string_view visible, bool number) {
  const size_t begin = text_.size();
  text_ += visible;
  const size_t width = DisplayWidth(std::string_view(text_).substr(begin));
  cells_.push_back({text_.size(), static_cast<uint32_t>(std::min<size_t>(width, UINT32_MAX)),
                    static_cast<uint32_t>(column_++), number});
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
  std::string out;
  AppendTo(out);
  return out;
}

void AlignedWriter::AppendTo(std::string& out) {
  const auto last = [this](size_t k) { return k + 1 == cells_.size() || cells_[k + 1].column == 0; };
  std::vector<bool> right = right_;  // also a column with a number in it
  for (const CellText& cell : cells_) {
    if (cell.column >= right.size()) right.resize(cell.column + 1, false);
    if (cell.number) right[cell.column] = true;
  }
  std::vector<uint32_t> widths(right.size(), 0);
  for (size_t k = 0; k < cells_.size(); ++k) {
    const CellText& cell = cells_[k];
    if (right[cell.column] || !last(k)) widths[cell.column] = std::max(widths[cell.column], cell.width);
  }
  out.reserve(out.size() + text_.size() + cells_.size() * 4);
  size_t begin = 0;
  size_t line_start = out.size();
  for (size_t k = 0; k < cells_.size(); ++k) {
    const CellText& cell = cells_[k];
    const std::string_view text = std::string_view(text_).substr(begin, cell.end - begin);
    begin = cell.end;
    const bool ends_line = last(k);
    if (cell.column == 0) line_start = out.size();
    if (cell.column > 0) out += "  ";
    // A padded cell is never wider than its column.
    const uint32_t pad = widths[cell.column] - std::min(widths[cell.column], cell.width);
    if (right[cell.column]) out.append(pad, ' ');
    out += text;
    if (!right[cell.column] && !ends_line) out.append(pad, ' ');
    if (ends_line) {
      while (out.size() > line_start && out.back() == ' ') out.pop_back();
      out += '\n';
    }
  }
  // Their memory goes back at once: the printout may be large.
  std::string().swap(text_);
  std::vector<CellText>().swap(cells_);
}

}  // namespace qorvex::cli
