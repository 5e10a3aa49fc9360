// Tables as csv records.
#include "apps/qorvex/csv_output.h"

#include "apps/qorvex/csv_writer.h"
#include "apps/qorvex/table_records.h"

namespace qorvex::cli {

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
  std::string out = parts.empty() ? "" : std::move(parts[0]);
  for (size_t k = 1; k < parts.size(); ++k) out += "\r\n" + parts[k];
  return out;
}

}  // namespace qorvex::cli
