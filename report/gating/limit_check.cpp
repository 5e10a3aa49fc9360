// Finding the cells above their limits.
#include "report/gating/limit_check.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "metrics/result_tables.h"
#include "report/baselines/baseline.h"
#include "report/cells/cell_values.h"
#include "report/gating/component_exclusion.h"
#include "report/gating/suppression_comment.h"
#include "source/utf.h"
#include "ui/procedure_locations.h"
#include "source/utf8_path.h"

namespace qorvex::cli {
namespace {

std::optional<int64_t> CellValue(const ListItem& row, int64_t column, const ColumnLimit& limit) {
  const std::u16string_view cell = row.Cell(column);
  return limit.private_count ? PrivateCount(cell) : LeadingNumber(cell);
}

// The component's file as seen from the current folder: the project file's
// folder joined with the component's path in it.
std::string FileFromHere(const std::string& project_file, const std::string& component_file) {
  namespace fs = std::filesystem;
  const fs::path path = (Utf8Path(project_file).parent_path() / Utf8Path(component_file)).lexically_normal();
  if (path.is_relative()) return GenericUtf8(path);
  std::error_code error;
  const fs::path here = fs::current_path(error);
  return GenericUtf8(error ? path : path.lexically_proximate(here));
}

// The component's file as the project names it, with forward slashes.
std::string FileInProject(const std::string& component_file) {
  return GenericUtf8(Utf8Path(component_file).lexically_normal());
}

std::u16string_view TrimmedLine(std::u16string_view line) {
  while (!line.empty() && (line.front() == u' ' || line.front() == u'\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == u' ' || line.back() == u'\t')) line.remove_suffix(1);
  return line;
}

// Whether the line's code goes on over the next line (" _" at its end).
bool Continues(std::u16string_view line) {
  line = TrimmedLine(line);
  return line.size() >= 2 && line.back() == u'_' && (line[line.size() - 2] == u' ' ||
                                                      line[line.size() - 2] == u'\t');
}

// Whether the line holds a comment and no code.
bool CommentOnly(std::u16string_view line) { return TrimmedLine(line).starts_with(u'\''); }

// Whether a comment exempts the procedure whose header begins on line
// `header`: on a line of the header (continued ones too), or on a line of
// its own right above it. Code above (`End Sub ' qorvex: ignore` of the
// procedure before) exempts only its own.
bool Exempted(const CodeModule& code, int64_t header, const std::string& rule) {
  const int64_t count = code.CountOfLines();
  for (int64_t line = header; line <= count; ++line) {
    const std::u16string_view text = code.Line(line);
    if (SuppressesRule(text, rule)) return true;
    if (!Continues(text)) break;
  }
  return header > 1 && header - 1 <= count && CommentOnly(code.Line(header - 1)) &&
         SuppressesRule(code.Line(header - 1), rule);
}

const VBComponent* ComponentNamed(VBProject& project, std::u16string_view name) {
  for (const auto& component : project.VBComponents()) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

// The row's key as the baseline has it, occurrence left out.
std::u16string RowKey(const ListItem& row, bool procedure) {
  BaselineEntry entry;
  entry.module = ToUtf8(row.Cell(1));
  if (procedure) {
    auto [name, kind] = ProcedureAndKind(row.Cell(2));
    entry.procedure = ToUtf8(name);
    entry.kind = std::move(kind);
  }
  return EntryKey({}, entry);
}

// Numbers the findings of `table`'s rows (those whose limit is on it) by the
// rows of the same key above theirs, as the baseline numbers its entries;
// the "(gesamt)" row is none of them. One pass over the rows for all limits.
void NumberOccurrences(const ListView& table, ResultTable which,
                       const std::vector<ColumnLimit>& limits, std::vector<Finding>& findings) {
  const bool procedures = which == kProcedureTable;
  std::vector<Finding*> numbered;
  for (Finding& finding : findings) {
    for (const ColumnLimit& limit : limits) {
      if (limit.name == finding.rule && limit.table == which) numbered.push_back(&finding);
    }
  }
  if (numbered.empty()) return;
  std::unordered_set<std::u16string> keys;
  int64_t last_row = 0;
  for (const Finding* finding : numbered) {
    keys.insert(RowKey(table.Row(finding->row), procedures));
    last_row = std::max(last_row, finding->row);
  }
  std::unordered_map<std::u16string, int64_t> seen;
  std::unordered_map<int64_t, int64_t> occurrence_of_row;
  for (int64_t r = 1; r <= last_row; ++r) {
    const ListItem& row = table.Row(r);
    if (!procedures && row.Cell(1) == kTotalRowName) continue;
    std::u16string key = RowKey(row, procedures);
    if (keys.contains(key)) occurrence_of_row[r] = ++seen[std::move(key)];
  }
  for (Finding* finding : numbered) finding->occurrence = occurrence_of_row[finding->row];
}

// The finding of `row`, row `r` of its table, without its place on disk.
Finding FindingOfRow(const VBProject& project, const ColumnLimit& limit, const ListItem& row,
                     int64_t r, int64_t value) {
  Finding finding;
  finding.rule = limit.name;
  finding.module = row.Cell(1);
  finding.value = value;
  finding.limit = limit.max;
  finding.row = r;
  finding.project = project.Name();
  return finding;
}

// Calls `visit(r, value)` for each row of `table` with a value in the
// limit's column, the "(gesamt)" row, a total, left out.
// The names of the components that `excludes` names.
std::unordered_set<std::u16string> ExcludedNames(VBProject& project,
                                                 const std::vector<std::string>& excludes) {
  std::unordered_set<std::u16string> names;
  for (const auto& component : project.VBComponents()) {
    if (Excluded(excludes, *component)) names.insert(component->Name());
  }
  return names;
}

// Rows of the components in `excluded` (both tables name the module first)
// are left out too.
template <class Visit>
void ForEachValue(const ListView& table, const ColumnLimit& limit,
                  const std::unordered_set<std::u16string>& excluded, Visit visit) {
  const int64_t column = table.ColumnTitled(limit.title);
  if (column == 0) return;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ListItem& row = table.Row(r);
    if (limit.table == kModuleTable && row.Cell(1) == kTotalRowName) continue;
    if (!excluded.empty() && excluded.contains(std::u16string(row.Cell(1)))) continue;
    if (const std::optional<int64_t> value = CellValue(row, column, limit)) visit(r, *value);
  }
}

// The finding of row `r` of the limit's table, with its place on disk and
// whether a comment exempts it.
Finding LocatedFinding(const ListView& table, VBProject& project, const ColumnLimit& limit,
                       const ProcedureLocations& locations, int64_t r, int64_t value) {
  const ListItem& row = table.Row(r);
  Finding finding = FindingOfRow(project, limit, row, r, value);
  if (limit.table == kModuleTable) {
    if (const VBComponent* component = ComponentNamed(project, row.Cell(1))) {
      finding.file = FileFromHere(project.File(), component->File());
      finding.project_path = FileInProject(component->File());
    }
    return finding;
  }
  finding.procedure = row.Cell(2);
  const ProcedureLocation at = locations.Of(row);
  if (at.component != nullptr) {
    const CodeModule& code = at.component->CodeModule();
    finding.file = FileFromHere(project.File(), at.component->File());
    finding.project_path = FileInProject(at.component->File());
    finding.line = code.FileLineOf(at.line);
    finding.suppressed = Exempted(code, at.line, limit.name);
  }
  return finding;
}

}  // namespace

std::vector<Finding> FindingsOfRun(QorvexDoc& doc, VBProject& project,
                                   const std::vector<ColumnLimit>& limits,
                                   const std::vector<std::string>& excludes) {
  const ProcedureLocations locations(project);
  const std::unordered_set<std::u16string> excluded = ExcludedNames(project, excludes);
  std::vector<Finding> findings;
  for (const ColumnLimit& limit : limits) {
    const ListView& table = doc.ListViewResult(limit.table);
    ForEachValue(table, limit, excluded, [&](int64_t r, int64_t value) {
      if (value > limit.max) {
        findings.push_back(LocatedFinding(table, project, limit, locations, r, value));
      }
    });
  }
  for (const ResultTable table : {kProcedureTable, kModuleTable}) {
    NumberOccurrences(doc.ListViewResult(table), table, limits, findings);
  }
  return findings;
}

std::vector<Finding> LargestOfRun(QorvexDoc& doc, VBProject& project, const ColumnLimit& limit,
                                  size_t count, const std::vector<std::string>& excludes) {
  const ListView& table = doc.ListViewResult(limit.table);
  const ProcedureLocations locations(project);
  const std::unordered_set<std::u16string> excluded = ExcludedNames(project, excludes);
  std::vector<std::pair<int64_t, int64_t>> largest;  // value and row
  ForEachValue(table, limit, excluded,
               [&](int64_t r, int64_t value) { largest.emplace_back(value, r); });
  // The largest first; of equal values, the one above.
  const auto before = [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  };
  const size_t kept = std::min(count, largest.size());
  std::partial_sort(largest.begin(), largest.begin() + static_cast<std::ptrdiff_t>(kept),
                    largest.end(), before);
  largest.resize(kept);
  std::vector<Finding> rows;
  for (const auto& [value, r] : largest) {
    rows.push_back(LocatedFinding(table, project, limit, locations, r, value));
  }
  NumberOccurrences(table, limit.table, {limit}, rows);
  return rows;
}

std::vector<UnknownIgnore> UnknownIgnores(VBProject& project,
                                          const std::vector<std::string>& excludes) {
  std::vector<UnknownIgnore> unknown;
  for (const auto& component : project.VBComponents()) {
    if (Excluded(excludes, *component)) continue;
    const CodeModule& code = component->CodeModule();
    for (int64_t line = 1; line <= code.CountOfLines(); ++line) {
      const std::u16string_view text = code.Line(line);
      if (text.find(u'\'') == std::u16string_view::npos) continue;
      const std::optional<std::vector<std::u16string>> names = IgnoredNames(text);
      if (!names) continue;
      for (const std::u16string& name : *names) {
        if (FindLimitColumn(ToUtf8(name))) continue;
        unknown.push_back({FileFromHere(project.File(), component->File()), code.FileLineOf(line),
                           "the ignore comment exempts from nothing: " + UnknownLimitColumn(ToUtf8(name))});
      }
    }
  }
  return unknown;
}

int64_t ExcludedComponents(VBProject& project, const std::vector<std::string>& excludes) {
  int64_t count = 0;
  for (const auto& component : project.VBComponents()) count += Excluded(excludes, *component);
  return count;
}

bool Fails(const Finding& finding) {
  return !finding.suppressed && finding.mark != BaselineMark::kKnown;
}

}  // namespace qorvex::cli
