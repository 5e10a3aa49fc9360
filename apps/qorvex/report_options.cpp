// Reading --sort, --top, --no-timing, --save-baseline and --baseline.
#include "apps/qorvex/report_options.h"

#include <charconv>

#include "apps/qorvex/cli_common.h"
#include "source/visible_text.h"

namespace qorvex::cli {

// Declares the options that shape the report and turns each given one into a field of
// ReportOptions. ReportOptionSpecs and TakeReportOption share the long names: a name listed in the
// first without a branch in the second comes back as none, as if it belonged to someone else.
// Taking --baseline stores only the file name, so ReadGivenBaseline has to run after the options
// are taken to load the values.
std::vector<OptionSpec> ReportOptionSpecs() {
  return {
      {"sort", 0, "COLUMN[:asc]",
       "print the procedure or module table sorted by\n"
       "COLUMN, numbers largest first, names A to Z\n"
       "(:asc or :desc to choose); module.LOC for the\n"
       "module table's LOC"},
      {"top", 0, "N", "print the first N rows of the procedure and\nmodule tables"},
      {"no-timing", 0, "", "leave the time out of the summary"},
      {"save-baseline", 0, "FILE", "write the values of this run to FILE"},
      {"baseline", 0, "FILE",
       "compare the findings with the values of FILE:\n"
       "those no worse than there do not fail the run"},
  };
}

std::optional<bool> TakeReportOption(const GivenOption& given, ReportOptions& report) {
  const std::string& name = given.spec->name;
  if (name == "sort") {
    TableSort sort;
    std::string problem;
    if (!ReadTableSort(given.value, sort, problem)) {
      PrintUsageError("--sort: " + problem);
      return false;
    }
    // Keeps at most one sort per table: a second --sort for the same table warns and overwrites
    // the first in place, while one for the other table is added beside it.
    for (TableSort& earlier : report.sorts) {
      if (earlier.table == sort.table) {
        PrintError("warning: --sort " + EchoedValue(given.value) + " replaces the earlier --sort of the " +
                   (sort.table == kModuleTable ? "module" : "procedure") +
                   " table: one table is sorted by one column");
        earlier = std::move(sort);
        return true;
      }
    }
    report.sorts.push_back(std::move(sort));
    return true;
  }
  if (name == "top") {
    const std::string& value = given.value;
    int64_t top = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), top);
    // The whole value must be the number: "12x" leaves end before the x, "+5" is refused because
    // from_chars takes no plus sign, and a number too large for int64_t sets error. 0 is accepted.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || top < 0) {
      PrintUsageError("--top takes a whole number of rows, not '" + EchoedValue(value) + "'");
      return false;
    }
    report.top = top;
    return true;
  }
  if (name == "no-timing") {
    report.timing = false;
    return true;
  }
  if (name == "save-baseline") {
    report.save_baseline = given.value;
    return true;
  }
  if (name == "baseline") {
    report.baseline_file = given.value;
    return true;
  }
  return std::nullopt;
}

bool ReadGivenBaseline(ReportOptions& report) {
  // Without --baseline this succeeds and baseline_values stays null.
  if (!report.baseline_file) return true;
  // Only the values are kept: the entries read go before the run.
  Baseline baseline;
  std::string problem;
  if (!ReadBaseline(kUserFiles, *report.baseline_file, baseline, problem)) {
    PrintError(problem);
    return false;
  }
  report.baseline_values = std::make_shared<const BaselineValues>(baseline);
  return true;
}

// Goes by this fixed order, not that of the command line: --top 5 --sort LOC gives "--sort".
std::optional<std::string> GivenReportOption(const ReportOptions& report) {
  if (!report.sorts.empty()) return "--sort";
  if (report.top) return "--top";
  if (report.save_baseline) return "--save-baseline";
  if (report.baseline_file) return "--baseline";
  return std::nullopt;
}

}  // namespace qorvex::cli
