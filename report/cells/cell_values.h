// The numbers in the result tables' cells, which hold text, read by one
// grammar for every reader (sorting, limits, baselines, the summary, json's
// "values", the desktop's views):
//   NUMBER                    "14", "-3", "18%", "2.5"
//   NUMBER " {" NUMBER "..." NUMBER "}"    a mean with its least and greatest
//   NUMBER " (+" NUMBER ")"   the public count and the private one
// where NUMBER is an optional "-", digits, optionally "." and digits, and
// optionally "%". Anything else (an empty cell, "???", "(gesamt)") holds no
// number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qorvex::cli {

struct CellValue {
  enum class Shape { kNone, kNumber, kRange, kCounts };
  Shape shape = Shape::kNone;
  // The numbers as written, without "%": one for kNumber; mean, least and
  // greatest for kRange; public and private count for kCounts.
  std::u16string_view numbers[3];

  bool HasNumber() const { return shape != Shape::kNone; }
  // The first number's whole part ("2.5" is 2, "-2.5" is -2); none for no
  // number.
  std::optional<int64_t> Whole() const;
  // The first number; none for no number.
  std::optional<double> Value() const;
};

// `cell` read by the grammar above; the numbers point into it. A number of
// more than 18 digits before its point is none (the tables hold 32-bit
// counts).
CellValue ReadCell(std::u16string_view cell);

// The whole number the cell begins with ("18%" is 18, "7 (+2)" is 7); none
// for a cell without a number.
inline std::optional<int64_t> LeadingNumber(std::u16string_view cell) {
  return ReadCell(cell).Whole();
}

// The n of a "(+n)" count: the private count beside the public one.
std::optional<int64_t> PrivateCount(std::u16string_view cell);

}  // namespace qorvex::cli
