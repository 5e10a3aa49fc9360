// Prints the result tables as the run left them, in the command's formats.
// Cells are printed exactly as the tables hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/result_tables.h"
#include "platform/controls/list_view.h"
#include "report/gating/column_limits.h"
#include "report/gating/finding.h"
#include "report/tables/run_summary.h"
#include "report/text/printout_heading.h"
#include "report/text/text_sink.h"

namespace qorvex::cli {

struct MatrixPrintout;
struct ReferencesPrintout;

struct TableToPrint {
  std::u16string caption;  // the tab's caption
  const ListView* table;
  // For procedure rows: the file and file line of each row's header, in row
  // order (also when there are no rows); none for the other tables.
  struct Location {
    std::string file;
    int64_t line = 0;
  };
  std::optional<std::vector<Location>> locations;
  ResultTable kind = kProcedureTable;
};

// What one run of `analyse` prints: the chosen tables, under a heading whose
// module is the module list's selection.
struct Printout : PrintoutHeading {
  std::vector<TableToPrint> tables;
  bool all_tables = true;  // no --table: tsv introduces each table by its caption
  // tsv begins with the project: always with all tables, and with one table
  // when several projects follow each other.
  bool tsv_project_line = true;
  // The values above their limits; none when no limit was given.
  const std::vector<Finding>* findings = nullptr;
  // The limits the findings were held to; none when no limit was given.
  const std::vector<ColumnLimit>* limits = nullptr;
  // The limits files the limits were read from, as named; none when no
  // limit was given.
  const std::vector<std::string>* limits_files = nullptr;
  // The run's counts, which json prints as its "summary".
  const RunSummary* summary = nullptr;
  // For a format that shows the run's views (html): the coupling matrix, the
  // references the run recorded, and each procedure row's recorded procedure
  // (-1 for none); none for the other formats.
  const MatrixPrintout* matrix = nullptr;
  const ReferencesPrintout* references = nullptr;
  std::vector<int32_t> row_procedures;
  // How many threads may make the parts of a large printout (html).
  int threads = 1;
};

void FormatTsv(const Printout& printout, TextSink& sink);
void FormatText(const Printout& printout, TextSink& sink);
void FormatJson(const Printout& printout, TextSink& sink);
// The json format's object without its last line end, as the html page
// holds it.
void WriteJsonObject(const Printout& printout, TextSink& sink);

// The printouts of several projects in one output: text and tsv one after
// the other, an empty line between them; json as an array.
// The parts one after another with `separator` between each two.
std::string JoinSeparated(std::vector<std::string> parts, std::string_view separator);
std::string JoinBlocks(std::vector<std::string> parts);
std::string JoinJsonArray(std::vector<std::string> parts);

}  // namespace qorvex::cli
