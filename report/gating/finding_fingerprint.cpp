// A digest of the baseline's key and the rule.
#include "report/gating/finding_fingerprint.h"

#include "report/baselines/baseline.h"
#include "report/text/sha256.h"
#include "source/utf.h"

namespace qorvex::cli {

std::string FindingFingerprint(const Finding& finding) {
  BaselineEntry entry;
  entry.module = ToUtf8(finding.module);
  entry.procedure = ToUtf8(finding.procedure_name);
  entry.kind = finding.kind;
  entry.occurrence = finding.occurrence;
  const std::u16string key = EntryKey(ToUtf8(finding.project), entry);
  return Sha256Hex(ToUtf8(key) + '\0' + finding.rule);
}

}  // namespace qorvex::cli
