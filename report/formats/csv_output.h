// The `csv` format: the records of the tsv output as RFC 4180 csv.
#pragma once

#include <string>
#include <vector>

#include "report/coupling/module_coupling_printout.h"
#include "report/formats/table_output.h"

namespace qorvex::cli {

void FormatCsv(const Printout& printout, TextSink& sink);

// The coupling as tsv prints it, two records: "FanOut" and its list, then
// "FanIn" and its list.
std::string FormatCouplingCsv(const CouplingPrintout& printout);

// The printouts of several projects, an empty record between them.
std::string JoinCsv(std::vector<std::string> parts);

}  // namespace qorvex::cli
