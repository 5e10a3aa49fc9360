// The summary after the tables: how much was measured, what the limits found
// and how long it took.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/list_view.h"
#include "report/gating/finding.h"

namespace qorvex::cli {

struct RunSummary {
  int64_t projects = 0;
  int64_t modules = 0;     // rows of the module table, totals not counted
  int64_t procedures = 0;  // rows of the procedure table
  int64_t lines_of_code = 0;
  int64_t warnings = 0;  // load warnings of the projects measured
  int64_t findings = 0;  // the suppressed and known ones included
  int64_t suppressed = 0;
  std::optional<int64_t> known;   // with a baseline only
  // Components held to no limits by an exclude; with excludes only.
  std::optional<int64_t> excluded;
  std::optional<double> seconds;  // none with --no-timing

  // Adds the counts of `other`; the time stays.
  void Add(const RunSummary& other);
};

// The counts of one project's run from its full tables.
RunSummary SummaryOfRun(const ListView& procedures, const ListView& modules,
                        const std::vector<Finding>& findings, bool with_baseline);

// "\nSummary\n1 project, 8 modules, ..., 0.25 s\n".
std::string SummaryText(const RunSummary& summary);

// The json member "summary", preceded by its comma and line end.
std::string SummaryJson(const RunSummary& summary);

}  // namespace qorvex::cli
