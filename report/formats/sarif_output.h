// The findings of a run as a SARIF 2.1.0 log, the format code scanning and
// editors read.
#pragma once

#include <string>
#include <vector>

#include "report/formats/table_output.h"

namespace qorvex::cli {

// One run: a rule per limit given, a result per finding, suppressed ones
// marked as suppressed in the source.
std::string FormatSarif(const Printout& printout);

// Several projects' logs as one log with a run per project.
std::string JoinSarif(std::vector<std::string> parts);

}  // namespace qorvex::cli
