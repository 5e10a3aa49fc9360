// A digest of the baseline's key and the rule.
#include "report/gating/finding_fingerprint.h"

#include "report/baselines/baseline.h"
#include "report/text/sha256.h"
#include "source/utf.h"

namespace qorvex::cli {

std::u16string FindingKey(const Finding& finding) {
  BaselineEntry entry;
  entry.module = ToUtf8(finding.module);
  // A module's finding has neither procedure nor kind.
  if (!finding.procedure.empty()) {
    auto [name, kind] = ProcedureAndKind(finding.procedure);
    entry.procedure = ToUtf8(name);
    entry.kind = std::move(kind);
  }
  entry.occurrence = finding.occurrence;
  return EntryKey(ToUtf8(finding.project), entry);
}

std::string FindingFingerprint(const Finding& finding) {
  return Sha256Hex(ToUtf8(FindingKey(finding)) + '\0' + finding.rule);
}

}  // namespace qorvex::cli
