// The findings of a command as a SARIF 2.1.0 log, the format code scanning
// and editors read.
#pragma once

#include <string>
#include <vector>

#include "report/formats/findings_document.h"

namespace qorvex::cli {

// One run, however many projects: a rule per limit given, with its help, a
// result per finding with its fingerprint, suppressed ones marked as
// suppressed in the source. URIs are relative to the source root. What
// passes a limit of code scanning's upload is passed to `warn`.
void FormatSarif(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink);

// What code scanning takes from one run at most.
inline constexpr size_t kSarifUploadResults = 25000;

}  // namespace qorvex::cli
