// Records for people: the cells of each column padded with blanks to the
// column's widest cell, two blanks between columns, numbers aligned right.
// A line's last cell is not padded, so in a column aligned left it does not
// widen the column either: a line that ends early leaves the others as they
// are. The same calls as TsvWriter and CsvWriter, so that one walk over the
// records serves all three.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/text/text_sink.h"

namespace qorvex::cli {

class AlignedWriter {
 public:
  AlignedWriter() = default;
  // `right[c]`: column c (0 for the first) stands right whatever it holds,
  // as a table's numeric columns do.
  explicit AlignedWriter(std::vector<bool> right) : right_(std::move(right)) {}

  void Cell(std::u16string_view text);
  void Cell(std::string_view utf8);
  // Numbers stand right in their column; a column of numbers under a title
  // is aligned right as a whole.
  void Cell(int64_t value);
  void EndLine();

  std::string Take();
  // The same appended to `out`: no copy of a large printout on its way.
  void AppendTo(std::string& out);

 private:
  // The cells are kept in one text, a line's cells after each other.
  struct CellText {
    size_t end;       // where the cell's text ends in `text_`
    uint32_t width;   // its display width
    uint32_t column;  // 0 for a line's first cell
    bool number;
  };
  void Add(std::string_view visible, bool number);

  std::vector<bool> right_;
  std::string text_;
  std::vector<CellText> cells_;
  size_t column_ = 0;  // of the next cell
};

// The same records in two passes, without keeping their cells: a first
// walk over the records measures the columns, a second writes each line as
// it comes, padded to those widths. What AlignedWriter writes, for printouts
// of millions of records.
class ColumnMeasure {
 public:
  ColumnMeasure() = default;
  // As AlignedWriter's: column c stands right whatever it holds.
  explicit ColumnMeasure(std::vector<bool> right) : right_(std::move(right)) {}
  void Cell(std::u16string_view text);
  void Cell(std::string_view utf8);
  void Cell(int64_t value);
  void EndLine();

 private:
  friend class PaddedWriter;
  struct Column {
    size_t widest = 0;          // of all its cells
    size_t widest_padded = 0;   // of those that do not end their line
  };
  void Add(size_t width, bool number);
  void Settle(bool ends_line);  // the cell before, now that it is known whether it ends its line
  bool Right(size_t column) const { return column < right_.size() && right_[column]; }
  size_t Width(size_t column) const;

  std::vector<Column> columns_;
  std::vector<bool> right_;  // also a column with a number in it
  size_t column_ = 0;
  bool pending_ = false;  // a cell waits for Settle
  size_t pending_width_ = 0;
  std::string visible_;  // scratch
};

class PaddedWriter {
 public:
  // Keeps the text for Take.
  explicit PaddedWriter(const ColumnMeasure& measured) : measured_(measured), text_(own_) {}
  // Writes into `sink`, which takes each line as it ends.
  PaddedWriter(const ColumnMeasure& measured, TextSink& sink)
      : measured_(measured), text_(sink.Text()), sink_(&sink) {}
  PaddedWriter(const PaddedWriter&) = delete;
  PaddedWriter& operator=(const PaddedWriter&) = delete;
  void Reserve(size_t size) {
    if (sink_ == nullptr) text_.reserve(size);
  }
  void Cell(std::u16string_view text);
  void Cell(std::string_view utf8);
  void Cell(int64_t value);
  void EndLine();

  std::string Take() { return std::move(text_); }

 private:
  void Add(std::string_view visible);

  const ColumnMeasure& measured_;
  std::string own_;
  std::string& text_;
  TextSink* sink_ = nullptr;
  size_t column_ = 0;
  std::string visible_;  // scratch
};

}  // namespace qorvex::cli
