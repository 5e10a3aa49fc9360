// The renderings of the coupling matrix.
#include "report/coupling/matrix_printout.h"

#include <algorithm>

#include "report/text/aligned_writer.h"
#include "report/text/csv_writer.h"
#include "report/text/json_text.h"
#include "report/text/tsv_writer.h"

namespace qorvex::cli {
namespace {

// Calls f(row) with the cells of each module's row, dense, column j at j - 1.
template <class F>
void ForEachRow(const MatrixPrintout& printout, F f) {
  // Walks the coupling matrix either densely or by its non-empty cells and writes it as aligned
  // text, TSV, CSV or JSON. ForEachRow and ForEachCell do the walking and limit it to the modules
  // listed in the printout. WriteMatrixRecords turns a walk into records for whichever writer it
  // is given, while FormatMatrixJson uses the same walks directly and adds the cycles.
  const auto n = static_cast<int64_t>(printout.modules.size());
  std::vector<int64_t> row(printout.modules.size(), 0);
  for (int64_t i = 1; i <= n; ++i) {
    // One buffer serves all rows, so cells of the previous row must be cleared first. For the same
    // reason `f` must not keep a reference to it.
    std::fill(row.begin(), row.end(), 0);
    // A module beyond the matrix's size still gets its row, all zeros, so the output stays square.
    if (i <= printout.matrix->Size()) {
      for (const auto& [j, cell] : printout.matrix->RowCells(i)) {
        if (j <= n) row[static_cast<size_t>(j - 1)] = cell;
      }
    }
    f(i, row);
  }
}

// Calls f(i, j, cell) for each non-empty cell, by row and column.
template <class F>
void ForEachCell(const MatrixPrintout& printout, F f) {
  const auto n = static_cast<int64_t>(printout.modules.size());
  for (int64_t i = 1; i <= std::min(n, printout.matrix->Size()); ++i) {
    for (const auto& [j, cell] : printout.matrix->RowCells(i)) {
      // A stored zero is dropped too, so the records hold real references only.
      if (j <= n && cell != 0) f(i, j, cell);
    }
  }
}

// Modules are numbered from 1, the names from 0.
const std::u16string& Name(const MatrixPrintout& printout, int64_t module) {
  return printout.modules[static_cast<size_t>(module - 1)];
}

}  // namespace

// Writer needs only Cell and EndLine, which lets a measuring pass and the real output share this
// code.
template <class Writer>
void WriteMatrixRecords(const MatrixPrintout& printout, Writer& out) {
  if (!printout.dense) {
    for (const std::string_view title : {"module", "target", "references"}) out.Cell(title);
    out.EndLine();
    ForEachCell(printout, [&](int64_t i, int64_t j, int64_t cell) {
      out.Cell(std::u16string_view(Name(printout, i)));
      out.Cell(std::u16string_view(Name(printout, j)));
      out.Cell(cell);
      out.EndLine();
    });
    return;
  }
  out.Cell(std::string_view("module"));
  for (const std::u16string& name : printout.modules) out.Cell(std::u16string_view(name));
  out.EndLine();
  ForEachRow(printout, [&](int64_t i, const std::vector<int64_t>& row) {
    out.Cell(std::u16string_view(printout.modules[static_cast<size_t>(i - 1)]));
    for (const int64_t cell : row) out.Cell(cell);
    out.EndLine();
  });
}

// Two walks over the rows, the first measuring the columns: a matrix of
// thousands of modules has millions of cells, which are not kept.
void FormatMatrixText(const MatrixPrintout& printout, TextSink& sink) {
  ColumnMeasure measured;
  WriteMatrixRecords(printout, measured);
  // The widths fit only if both walks produce the same cells, so the printout must not change
  // between them.
  PaddedWriter out(measured, sink);
  WriteMatrixRecords(printout, out);
}

void FormatMatrixTsv(const MatrixPrintout& printout, TextSink& sink) {
  TsvWriter out(sink);
  WriteMatrixRecords(printout, out);
}

void FormatMatrixCsv(const MatrixPrintout& printout, TextSink& sink) {
  CsvWriter out(sink);
  WriteMatrixRecords(printout, out);
}

void FormatMatrixJson(const MatrixPrintout& printout, TextSink& sink) {
  std::string& out = sink.Text();
  out += JsonHeading(printout) + "  \"modules\": [";
  for (size_t k = 0; k < printout.modules.size(); ++k) {
    out += k == 0 ? "" : ", ";
    out += JsonString(printout.modules[k]);
  }
  out += "],\n  \"cells\": [";
  // Shared by both branches: it picks the separator and, if still true afterwards, shows that
  // nothing was written and the array closes as "[]".
  bool first = true;
  if (!printout.dense) {
    ForEachCell(printout, [&](int64_t i, int64_t j, int64_t cell) {
      out += first ? "\n    {" : ",\n    {";
      first = false;
      out += "\"module\": " + JsonString(Name(printout, i)) +
             ", \"target\": " + JsonString(Name(printout, j)) +
             ", \"references\": " + std::to_string(cell) + "}";
      sink.Written();
    });
  } else {
    // Where the first of three modules refers to the second five times, its dense row is [0, 5,
    // 0]; the other branch writes one object for it.
    ForEachRow(printout, [&](int64_t, const std::vector<int64_t>& row) {
      out += first ? "\n    [" : ",\n    [";
      first = false;
      for (size_t j = 0; j < row.size(); ++j) {
        if (j > 0) out += ", ";
        out += std::to_string(row[j]);
      }
      out += "]";
      sink.Written();
    });
  }
  out += first ? "]" : "\n  ]";
  out += ",\n  \"cycles\": [";
  // Set again because the cells may have cleared it.
  first = true;
  for (size_t c = 0; c < printout.components.components.size(); ++c) {
    // Components that are not cycles are left out, so a project without cycles gets an empty
    // array.
    if (!printout.components.IsCycle(c)) continue;
    out += first ? "\n    [" : ",\n    [";
    first = false;
    const auto& members = printout.components.components[c];
    for (size_t k = 0; k < members.size(); ++k) {
      if (k > 0) out += ", ";
      out += JsonString(printout.modules[static_cast<size_t>(members[k] - 1)]);
    }
    out += "]";
  }
  out += first ? "]" : "\n  ]";
  out += "\n}\n";
}

}  // namespace qorvex::cli
