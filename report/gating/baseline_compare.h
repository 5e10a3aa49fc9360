// Holding a run's findings to a baseline: a finding whose value the baseline
// already had above the limit, or a higher one, is known; one the baseline
// had below the limit, or not at all, is new; one above the baseline's value
// is worse.
#pragma once

#include <string>
#include <vector>

#include "report/baselines/baseline.h"
#include "report/gating/column_limits.h"
#include "report/gating/finding.h"

namespace qorvex::cli {

// Marks each of `findings`, those of a run (FindingsOfRun, which gives each
// its row's key), by the baseline; `limits` are those the findings were held
// to.
void MarkFindings(std::vector<Finding>& findings, const std::vector<ColumnLimit>& limits,
                  const BaselineValues& baseline);

// The value name a limit's column has in a baseline entry: "McCabe", "Proc+".
std::string BaselineColumn(const ColumnLimit& limit);

}  // namespace qorvex::cli
