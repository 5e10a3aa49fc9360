// Tables as csv records.
#include "report/formats/csv_output.h"

#include "report/formats/table_records.h"
#include "report/text/csv_writer.h"

namespace qorvex::cli {

// Hands table and coupling records to a CsvWriter, which either writes to the caller's sink or,
// for the coupling, gives its text back through Take().
void FormatCsv(const Printout& printout, TextSink& sink) {
  CsvWriter out(sink);
  WriteTableRecords(printout, out);
}

std::string FormatCouplingCsv(const CouplingPrintout& printout) {
  CsvWriter out;
  WriteCouplingRecords(printout, out);
  return out.Take();
}

std::string JoinCsv(std::vector<std::string> parts) {
  return JoinSeparated(std::move(parts), "\r\n");
}

}  // namespace qorvex::cli
