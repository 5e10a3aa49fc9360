// Marking findings by the baseline.
#include "report/gating/baseline_compare.h"

#include "source/utf.h"

namespace qorvex::cli {
namespace {

const ColumnLimit* LimitNamed(const std::vector<ColumnLimit>& limits, const std::string& name) {
  for (const ColumnLimit& limit : limits) {
    if (limit.name == name) return &limit;
  }
  return nullptr;
}

// The entries of `entries` by the row they were read from.
std::unordered_map<int64_t, const BaselineEntry*> ByRow(const std::vector<BaselineEntry>& entries) {
  std::unordered_map<int64_t, const BaselineEntry*> rows;
  for (const BaselineEntry& entry : entries) rows.emplace(entry.row, &entry);
  return rows;
}

}  // namespace

std::string BaselineColumn(const ColumnLimit& limit) {
  return ToUtf8(limit.title) + (limit.private_count ? "+" : "");
}

void MarkFindings(std::vector<Finding>& findings, const std::vector<ColumnLimit>& limits,
                  const BaselineProject& current, const BaselineIndex& baseline) {
  const auto procedures = ByRow(current.procedures);
  const auto modules = ByRow(current.modules);
  for (Finding& finding : findings) {
    finding.mark = BaselineMark::kNew;
    const ColumnLimit* const limit = LimitNamed(limits, finding.rule);
    if (limit == nullptr) continue;
    const auto& rows = limit->table == kModuleTable ? modules : procedures;
    const auto at = rows.find(finding.row);
    if (at == rows.end()) continue;
    const BaselineEntry* const known = baseline.Find(EntryKey(current.project, *at->second));
    if (known == nullptr) continue;
    const std::optional<int64_t>* const value = known->Value(BaselineColumn(*limit));
    if (value == nullptr || !*value || **value <= limit->max) continue;
    finding.baseline_value = **value;
    finding.mark = finding.value > **value ? BaselineMark::kWorse : BaselineMark::kKnown;
  }
}

}  // namespace qorvex::cli
