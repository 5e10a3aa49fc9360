// The options of `analyse` that shape the report rather than the run: the
// order and length of the tables (--sort, --top), the time in the summary
// (--no-timing) and the baselines (--save-baseline, --baseline).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/option_reader.h"
#include "report/baselines/baseline.h"
#include "report/gating/baseline_compare.h"
#include "report/tables/printed_tables.h"

namespace qorvex::cli {

struct ReportOptions : TableShape {
  bool timing = true;
  std::optional<std::string> save_baseline;  // the file to write
  std::optional<std::string> baseline_file;
  // The values of the baseline read from it.
  std::shared_ptr<const BaselineValues> baseline_values;
};

// In the order the help lists them.
std::vector<OptionSpec> ReportOptionSpecs();

// Takes `given` when it is one of these options: true after reading it,
// false after printing what is wrong with its value; none for another option.
std::optional<bool> TakeReportOption(const GivenOption& given, ReportOptions& report);

// Reads the baseline given; false after printing why it cannot be read.
bool ReadGivenBaseline(ReportOptions& report);

// The first of these options given, for a message that says it does not go
// with another; none when none is.
std::optional<std::string> GivenReportOption(const ReportOptions& report);

}  // namespace qorvex::cli
