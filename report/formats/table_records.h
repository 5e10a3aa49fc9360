// The result tables as records, the same for tsv and csv: the project line,
// each table's caption, its column titles and its rows, cell by cell.
#pragma once

#include "report/formats/table_output.h"
#include "source/utf.h"

namespace qorvex::cli {

// `Writer` has Cell(u16string_view), Cell(string_view), EndLine() and
// Line(string_view), a record that is one cell or none.
template <class Writer>
void WriteTableRecords(const Printout& printout, Writer& out) {
  const std::vector<TableToPrint>& tables = printout.tables;
  if (printout.tsv_project_line) {
    out.Cell("# Projekt");
    out.Cell(printout.project);
    out.Cell(printout.project_file);
    out.EndLine();
    out.Line("");
  }
  for (size_t t = 0; t < tables.size(); ++t) {
    const ListView& table = *tables[t].table;
    if (printout.all_tables) {
      if (t > 0) out.Line("");
      out.Line("# " + ToUtf8(tables[t].caption));
    }
    for (int64_t c = 1; c <= table.ColumnCount(); ++c) out.Cell(table.Column(c).Text);
    out.EndLine();
    // Cells straight from the rows: tables of a large project hold millions.
    for (int64_t r = 1; r <= table.RowCount(); ++r) {
      const ListItem& row = table.Row(r);
      for (int64_t c = 1; c <= table.ColumnCount(); ++c) out.Cell(row.Cell(c));
      out.EndLine();
    }
  }
}

// Room for cells of a few units each, with their separators and line ends,
// told by the size of the tables alone: measuring every cell first would
// read all rows twice.
inline size_t EstimatedRecordsSize(const Printout& printout) {
  size_t estimate = 4096;
  for (const TableToPrint& print : printout.tables) {
    const ListView& table = *print.table;
    estimate +=
        static_cast<size_t>(table.RowCount()) * static_cast<size_t>(table.ColumnCount() + 1) * 6;
  }
  return estimate;
}

}  // namespace qorvex::cli
