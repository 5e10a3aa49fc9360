// The fingerprint of a finding: what code scanning, GitLab and the editors
// recognise a finding by from one run to the next. It is the baseline's key
// of the finding's row (project, module, procedure, kind, occurrence) with
// the rule, and holds no line number, so a procedure keeps its fingerprint
// when code above it moves.
#pragma once

#include <string>

#include "report/gating/finding.h"

namespace qorvex::cli {

// The name SARIF's partialFingerprints give it; a new way of computing it
// takes a new version.
inline constexpr char kFingerprintName[] = "qorvex/v1";

// The baseline's key (EntryKey) of the finding's row: its project, module,
// procedure name and kind ("Wert(Get)" is Wert and Get) and occurrence.
std::u16string FindingKey(const Finding& finding);

// 64 hexadecimal digits; names compared without regard to case, as the
// baseline compares them.
std::string FindingFingerprint(const Finding& finding);

}  // namespace qorvex::cli
