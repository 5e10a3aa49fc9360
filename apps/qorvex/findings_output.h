// The findings of a run as the formats print them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/qorvex/finding.h"
#include "apps/qorvex/table_output.h"

namespace qorvex::cli {

// The text output's list after the tables: the limits files read, a line
// per finding, suppressed ones marked, and their count.
std::string FindingsText(const std::vector<Finding>& findings,
                         const std::vector<std::string>& limits_files);

// The json members "limits_files" and "findings", preceded by a comma and
// line end.
std::string FindingsJson(const std::vector<Finding>& findings,
                         const std::vector<std::string>& limits_files);

// What a finding's warning says: `McCabe 14 exceeds 10 [McCabe] (Proc)`.
std::string WarningMessage(const Finding& finding);

// The `warnings` format: a line per finding neither suppressed nor known
// from the baseline, as compilers print them:
// `FILE:LINE:1: warning: McCabe 14 exceeds 10 [McCabe] (Proc)`.
std::string FormatWarnings(const Printout& printout);

// Printouts one after the other, as they are.
std::string JoinLines(std::vector<std::string> parts);

// Documents that each begin with `head` and end with `tail` as one: their
// insides, `separator` between them, within one head and tail.
std::string JoinInside(std::vector<std::string> parts, std::string_view head, std::string_view tail,
                       std::string_view separator);

}  // namespace qorvex::cli
