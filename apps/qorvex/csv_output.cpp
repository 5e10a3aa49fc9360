// Tables as csv records.
#include "apps/qorvex/csv_output.h"

#include "apps/qorvex/csv_writer.h"
#include "apps/qorvex/table_records.h"

namespace qorvex::cli {

// Renders tables and couplings by handing a fresh CsvWriter to the shared record functions: those
// decide the cells and their order, the writer the commas and quotes. JoinCsv works on texts
// already finished.
std::string FormatCsv(const Printout& printout) {
  CsvWriter out;
  out.Reserve(EstimatedRecordsSize(printout));
  WriteTableRecords(printout, out);
  return out.Take();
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
