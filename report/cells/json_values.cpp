// The cells' numbers for json, read by the cells' grammar.
#include "report/cells/json_values.h"

#include <vector>

#include "report/cells/cell_values.h"
#include "report/text/json_text.h"

namespace qorvex::cli {
namespace {

// A number the grammar read, as json writes it: its digits as they stand.
std::string Json(std::u16string_view number) { return std::string(number.begin(), number.end()); }

}  // namespace

// Writes table cells as JSON values, with the cells' grammar deciding the form of each numeric
// one. WriteJsonValuesMember walks the table row by row and sends right-aligned columns through
// JsonCellValue, which yields a number, an object or null; other columns become strings.
std::string JsonCellValue(std::u16string_view cell) {
  const CellValue value = ReadCell(cell);
  switch (value.shape) {
    case CellValue::Shape::kNone:
      return "null";
    case CellValue::Shape::kNumber:
      return Json(value.numbers[0]);
    case CellValue::Shape::kRange:
      return "{\"mean\": " + Json(value.numbers[0]) + ", \"min\": " + Json(value.numbers[1]) +
             ", \"max\": " + Json(value.numbers[2]) + "}";
    case CellValue::Shape::kCounts:
      return "{\"public\": " + Json(value.numbers[0]) + ", \"private\": " +
             Json(value.numbers[1]) + "}";
  }
  // Reached only for a value outside the enumerators; with no default above, compilers can warn
  // when a new Shape is not handled.
  return "null";
}

void WriteJsonValuesMember(const ListView& table, TextSink& sink) {
  // This reference is used across the Written() calls below, so the sink's text must remain the
  // same object throughout.
  std::string& out = sink.Text();
  out += ",\n      \"values\": [";
  std::vector<bool> right;
  for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
    // Alignment is looked up once per column, not once per cell. Columns count from 1 and this
    // vector from 0, hence the c - 1 below.
    right.push_back(table.Column(c).Alignment == kAlignRight);
  }
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    out += r == 1 ? "\n        [" : ",\n        [";
    const ListItem& row = table.Row(r);
    for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
      if (c > 1) out += ", ";
      const std::u16string_view cell = row.Cell(c);
      if (right[static_cast<size_t>(c - 1)]) {
        out += JsonCellValue(cell);
      } else {
        AppendJsonString(out, cell);
      }
    }
    out += "]";
    sink.Written();
  }
  // A table without rows closes its bracket at once and gives "[]".
  out += table.RowCount() > 0 ? "\n      ]" : "]";
}

}  // namespace qorvex::cli
