// Prints a module's coupling, as a double-click on its row in the modules
// table shows it, in the command's formats.
#pragma once

#include <string>

#include "report/text/printout_heading.h"
#include "ui/module_coupling.h"

namespace qorvex::cli {

// The coupling of the heading's module, from a run over all modules.
struct CouplingPrintout : PrintoutHeading {
  ModuleCoupling coupling;
};

// The message box's text and a line feed.
std::string FormatCouplingText(const CouplingPrintout& printout);
// The two records of tsv and csv: "FanOut" and the list, then "FanIn" and
// the list, each list as the message box shows it; `Writer` has Cell() and
// EndLine().
template <class Writer>
void WriteCouplingRecords(const CouplingPrintout& printout, Writer& out) {
  out.Cell("FanOut");
  out.Cell(CouplingList(printout.coupling.fan_out));
  out.EndLine();
  out.Cell("FanIn");
  out.Cell(CouplingList(printout.coupling.fan_in));
  out.EndLine();
}

// Two lines: "FanOut", a tab and the list, then "FanIn", a tab and the list,
// each list as the message box shows it.
std::string FormatCouplingTsv(const CouplingPrintout& printout);
// The heading's members, then "fan_out" and "fan_in" as arrays of
// {"module", "count"}.
std::string FormatCouplingJson(const CouplingPrintout& printout);

}  // namespace qorvex::cli
