// The findings of a run as the formats print them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/formats/findings_document.h"
#include "report/formats/table_output.h"
#include "report/gating/finding.h"

namespace qorvex::cli {

// The text output's list after the tables: the limits files read, a line
// per finding, suppressed ones marked, and their count.
void WriteFindingsText(const std::vector<Finding>& findings,
                       const std::vector<std::string>& limits_files, TextSink& sink);

// The json members "limits_files" and "findings", preceded by a comma and
// line end.
void WriteFindingsJson(const std::vector<Finding>& findings,
                       const std::vector<std::string>& limits_files, TextSink& sink);

// What a finding's warning says: `McCabe 14 exceeds 10 [McCabe] (Proc)`.
std::string WarningMessage(const Finding& finding);

// The `warnings` format: a line per finding neither suppressed nor known
// from the baseline, as compilers print them:
// `FILE:LINE:1: warning: McCabe 14 exceeds 10 [McCabe] (Proc)`; one of a
// component several projects share once, naming them.
void FormatWarnings(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink);

}  // namespace qorvex::cli
