// The findings as a GitLab Code Quality report, which the merge request's
// widget compares with the target branch's by fingerprint.
#pragma once

#include <string>
#include <vector>

#include "report/formats/findings_document.h"

namespace qorvex::cli {

// A json array of {description, check_name, fingerprint, severity,
// location: {path, lines: {begin}}}, one per finding no comment exempts
// (known ones too: GitLab compares the branches itself), paths from the
// source root. A finding that fails the run is "major", a known one "minor".
void FormatGitlab(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink);

}  // namespace qorvex::cli
