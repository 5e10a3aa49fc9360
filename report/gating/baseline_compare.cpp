// Marking findings by the baseline.
#include "report/gating/baseline_compare.h"

#include "report/gating/finding_fingerprint.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// Sorts a run's findings into new, worse and known by looking up each one's row and column in the
// baseline.
const ColumnLimit* LimitNamed(const std::vector<ColumnLimit>& limits, const std::string& name) {
  for (const ColumnLimit& limit : limits) {
    if (limit.name == name) return &limit;
  }
  return nullptr;
}

}  // namespace

std::string BaselineColumn(const ColumnLimit& limit) {
  return ToUtf8(limit.title) + (limit.private_count ? "+" : "");
}

void MarkFindings(std::vector<Finding>& findings, const std::vector<ColumnLimit>& limits,
                  const BaselineValues& baseline) {
  for (Finding& finding : findings) {
    finding.mark = BaselineMark::kNew;
    const ColumnLimit* const limit = LimitNamed(limits, finding.rule);
    if (limit == nullptr) continue;
    const std::optional<int64_t>* const value = baseline.Value(FindingKey(finding), BaselineColumn(*limit));
    // With a limit of 10 and a value of 12 now, a baseline of 8 leaves the finding new, 12 makes
    // it known and 11 makes it worse. Only the last two get a baseline_value.
    if (value == nullptr || !*value || **value <= limit->max) continue;
    finding.baseline_value = **value;
    finding.mark = finding.value > **value ? BaselineMark::kWorse : BaselineMark::kKnown;
  }
}

}  // namespace qorvex::cli
