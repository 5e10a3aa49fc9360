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

void ColumnMeasure::Settle(bool ends_line) {
  if (!pending_) return;
  pending_ = false;
  Column& c = columns_[column_ - 1];
  c.widest = std::max(c.widest, pending_width_);
  if (!ends_line) c.widest_padded = std::max(c.widest_padded, pending_width_);
}

void ColumnMeasure::Add(size_t width, bool number) {
  Settle(false);
  if (column_ >= columns_.size()) columns_.resize(column_ + 1);
  if (number) {
    if (column_ >= right_.size()) right_.resize(column_ + 1, false);
    right_[column_] = true;
  }
  ++column_;
  pending_ = true;
  pending_width_ = width;
}

void ColumnMeasure::EndLine() {
  Settle(true);
  column_ = 0;
}

// A column aligned right is as wide as its widest cell; one aligned left as
// its widest padded cell: a line's last cell is not padded.
size_t ColumnMeasure::Width(size_t column) const {
  if (column >= columns_.size()) return 0;
  return Right(column) ? columns_[column].widest : columns_[column].widest_padded;
}

void ColumnMeasure::Cell(std::u16string_view text) {
  visible_.clear();
  AppendVisibleUtf8(visible_, text);
  Add(DisplayWidth(visible_), false);
}

void ColumnMeasure::Cell(std::string_view utf8) {
  visible_.clear();
  AppendVisibleUtf8(visible_, utf8);
  Add(DisplayWidth(visible_), false);
}

void ColumnMeasure::Cell(int64_t value) { Add(std::to_string(value).size(), true); }

// Each cell padded as if it were not the line's last; the end of the line
// takes the blanks back, which is what the last cell would not have had
// (trailing blanks are dropped in both).
void PaddedWriter::Add(std::string_view visible) {
  const size_t width = DisplayWidth(visible);
  const size_t column = column_++;
  const bool right = measured_.Right(column);
  const size_t column_width = measured_.Width(column);
  const size_t pad = column_width > width ? column_width - width : 0;
  if (column > 0) text_ += "  ";
  if (right) text_.append(pad, ' ');
  text_ += visible;
  if (!right) text_.append(pad, ' ');
}

void PaddedWriter::Cell(std::u16string_view text) {
  visible_.clear();
  AppendVisibleUtf8(visible_, text);
  Add(visible_);
}

void PaddedWriter::Cell(std::string_view utf8) {
  visible_.clear();
  AppendVisibleUtf8(visible_, utf8);
  Add(visible_);
}

void PaddedWriter::Cell(int64_t value) { Add(std::to_string(value)); }

void PaddedWriter::EndLine() {
  while (!text_.empty() && text_.back() == ' ' && column_ > 0) text_.pop_back();
  text_ += '\n';
  column_ = 0;
  if (sink_ != nullptr) sink_->Written();
}

}  // namespace qorvex::cli
