// Counting a run and writing its summary.
#include "report/tables/run_summary.h"

#include <cstdio>

#include "report/cells/cell_values.h"
#include "report/tables/table_sort.h"

namespace qorvex::cli {
namespace {

// Counts one project's run from its tables and findings, adds such counts together and writes the
// result as a text line or a json member. The optional counts stay unset unless they apply, and
// both writers leave out an unset one instead of printing 0. The time is not summed by Add, so it
// has to be set on the summary that is written.
std::string Counted(int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Seconds(double seconds, const char* format) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, seconds);
  return buffer;
}

}  // namespace

void RunSummary::Add(const RunSummary& other) {
  projects += other.projects;
  modules += other.modules;
  procedures += other.procedures;
  lines_of_code += other.lines_of_code;
  warnings += other.warnings;
  findings += other.findings;
  suppressed += other.suppressed;
  // An unset count on one side is taken as 0, so none plus 3 gives 3, while none plus none stays
  // none and is not printed.
  if (other.known) known = known.value_or(0) + *other.known;
  if (other.excluded) excluded = excluded.value_or(0) + *other.excluded;
}

// Leaves warnings, excluded and seconds at their defaults: they can't be read from these arguments
// and are the caller's to fill in.
RunSummary SummaryOfRun(const ListView& procedures, const ListView& modules,
                        const std::vector<Finding>& findings, bool with_baseline) {
  RunSummary summary;
  summary.projects = 1;
  summary.procedures = procedures.RowCount();
  const int64_t loc = modules.ColumnTitled(u"LOC");
  for (int64_t r = 1; r <= modules.RowCount(); ++r) {
    const ListItem& row = modules.Row(r);
    // A totals row would count as one module more, and its LOC cell would be added on top of the
    // modules it stands beside.
    if (row.Cell(1) == kTotalRowName) continue;
    ++summary.modules;
    // Without a LOC column the sum stays 0; a cell without a leading number adds nothing.
    if (loc > 0) summary.lines_of_code += LeadingNumber(row.Cell(loc)).value_or(0);
  }
  summary.findings = static_cast<int64_t>(findings.size());
  // Set before the loop, which increments through the optional: a finding marked known requires
  // with_baseline. It also makes a baseline that matches nothing show as "0 known".
  if (with_baseline) summary.known = 0;
  for (const Finding& finding : findings) {
    // Suppressed and known are tested apart, so one finding can count in both, and the two need
    // not add up to findings.
    summary.suppressed += finding.suppressed ? 1 : 0;
    if (finding.mark == BaselineMark::kKnown) ++*summary.known;
  }
  return summary;
}

std::string SummaryText(const RunSummary& s) {
  std::string out = "\nSummary\n" + Counted(s.projects, "project", "projects") + ", " +
                    Counted(s.modules, "module", "modules") + ", " +
                    Counted(s.procedures, "procedure", "procedures") + ", " +
                    Counted(s.lines_of_code, "line of code", "lines of code") + ", " +
                    Counted(s.warnings, "warning", "warnings") + ", " +
                    Counted(s.findings, "finding", "findings") + " (" +
                    std::to_string(s.suppressed) + " suppressed";
  // Known belongs inside the parentheses, as a part of the findings; excluded counts modules and
  // follows after them.
  if (s.known) out += ", " + std::to_string(*s.known) + " known";
  out += ")";
  if (s.excluded) out += ", " + Counted(*s.excluded, "module", "modules") + " excluded";
  if (s.seconds) out += ", " + Seconds(*s.seconds, "%.2f") + " s";
  return out + "\n";
}

std::string SummaryJson(const RunSummary& s) {
  std::string out = ",\n  \"summary\": {\"projects\": " + std::to_string(s.projects) +
                    ", \"modules\": " + std::to_string(s.modules) +
                    ", \"procedures\": " + std::to_string(s.procedures) +
                    ", \"lines_of_code\": " + std::to_string(s.lines_of_code) +
                    ", \"warnings\": " + std::to_string(s.warnings) +
                    ", \"findings\": " + std::to_string(s.findings) +
                    ", \"suppressed\": " + std::to_string(s.suppressed);
  if (s.known) out += ", \"known\": " + std::to_string(*s.known);
  if (s.excluded) out += ", \"excluded\": " + std::to_string(*s.excluded);
  // Three decimals here against two in the text: 0.254 is written as 0.254 in json and as 0.25 for
  // people.
  if (s.seconds) out += ", \"seconds\": " + Seconds(*s.seconds, "%.3f");
  return out + "}";
}

}  // namespace qorvex::cli
