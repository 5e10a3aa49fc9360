// The text, tsv and json renderings of a module's coupling.
#include "report/coupling/module_coupling_printout.h"

#include <vector>

#include "report/text/json_text.h"
#include "report/text/tsv_writer.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// `"name": [...]`, one reference a line.
std::string JsonReferences(const std::string& name,
                           const std::vector<ModuleReference>& references) {
  std::string out = "  \"" + name + "\": [";
  for (size_t k = 0; k < references.size(); ++k) {
    out += k == 0 ? "\n    " : ",\n    ";
    out += "{\"module\": " + JsonString(references[k].module) +
           ", \"count\": " + std::to_string(references[k].count) + "}";
  }
  return out + (references.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string FormatCouplingText(const CouplingPrintout& printout) {
  // The message box's text, its module names kept on their lines.
  return "FanOut:\n" + VisibleUtf8(CouplingList(printout.coupling.fan_out)) + "\n\nFanIn:\n" +
         VisibleUtf8(CouplingList(printout.coupling.fan_in)) + "\n";
}

std::string FormatCouplingTsv(const CouplingPrintout& printout) {
  TsvWriter out;
  WriteCouplingRecords(printout, out);
  return out.Take();
}

std::string FormatCouplingJson(const CouplingPrintout& printout) {
  return JsonHeading(printout) + JsonReferences("fan_out", printout.coupling.fan_out) + ",\n" +
         JsonReferences("fan_in", printout.coupling.fan_in) + "\n}\n";
}

}  // namespace qorvex::cli
