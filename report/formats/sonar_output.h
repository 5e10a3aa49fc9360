// The findings in SonarQube's generic issue import format (version 10.3 and
// later), which `sonar.externalIssuesReportPaths` reads.
#pragma once

#include <string>
#include <vector>

#include "report/formats/findings_document.h"

namespace qorvex::cli {

// {"rules": [...], "issues": [...]}: a rule per column limited, of engine
// "qorvex", with its clean code attribute and a MAINTAINABILITY impact; an
// issue per finding no comment exempts, its file from the source root.
void FormatSonar(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink);

}  // namespace qorvex::cli
