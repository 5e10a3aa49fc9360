// Finding the cells above their limits.
#include "report/gating/limit_check.h"

#include <filesystem>
#include <optional>

#include "metrics/result_tables.h"
#include "report/cells/cell_values.h"
#include "report/gating/suppression_comment.h"
#include "ui/procedure_locations.h"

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
  const fs::path path = (fs::path(project_file).parent_path() / component_file).lexically_normal();
  if (path.is_relative()) return path.generic_string();
  std::error_code error;
  const fs::path here = fs::current_path(error);
  return error ? path.generic_string() : path.lexically_proximate(here).generic_string();
}

// The component's file as the project names it, with forward slashes.
std::string FileInProject(const std::string& component_file) {
  return std::filesystem::path(component_file).lexically_normal().generic_string();
}

// Whether a comment on the header's code line or the line above exempts it.
bool Exempted(const CodeModule& code, int64_t header, const std::string& rule) {
  for (int64_t line = header; line >= header - 1 && line >= 1; --line) {
    if (line <= code.CountOfLines() && SuppressesRule(code.Line(line), rule)) return true;
  }
  return false;
}

const VBComponent* ComponentNamed(VBProject& project, std::u16string_view name) {
  for (const auto& component : project.VBComponents()) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

void ProcedureFindings(const ListView& table, VBProject& project, const ColumnLimit& limit,
                       const ProcedureLocations& locations, std::vector<Finding>& findings) {
  const int64_t column = table.ColumnTitled(limit.title);
  if (column == 0) return;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ListItem& row = table.Row(r);
    const std::optional<int64_t> value = CellValue(row, column, limit);
    if (!value || *value <= limit.max) continue;
    Finding finding{limit.name,
                    std::u16string(row.Cell(1)),
                    std::u16string(row.Cell(2)),
                    *value,
                    limit.max,
                    {},
                    {},
                    1,
                    false,
                    r};
    const ProcedureLocation at = locations.Of(row);
    if (at.component != nullptr) {
      const CodeModule& code = at.component->CodeModule();
      finding.file = FileFromHere(project.File(), at.component->File());
      finding.project_path = FileInProject(at.component->File());
      finding.line = code.FileLineOf(at.line);
      finding.suppressed = Exempted(code, at.line, limit.name);
    }
    findings.push_back(std::move(finding));
  }
}

void ModuleFindings(const ListView& table, VBProject& project, const ColumnLimit& limit,
                    std::vector<Finding>& findings) {
  const int64_t column = table.ColumnTitled(limit.title);
  if (column == 0) return;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ListItem& row = table.Row(r);
    if (row.Cell(1) == kTotalRowName) continue;
    const std::optional<int64_t> value = CellValue(row, column, limit);
    if (!value || *value <= limit.max) continue;
    Finding finding{
        limit.name, std::u16string(row.Cell(1)), {}, *value, limit.max, {}, {}, 1, false, r};
    if (const VBComponent* component = ComponentNamed(project, row.Cell(1))) {
      finding.file = FileFromHere(project.File(), component->File());
      finding.project_path = FileInProject(component->File());
    }
    findings.push_back(std::move(finding));
  }
}

}  // namespace

std::vector<Finding> FindingsOfRun(QorvexDoc& doc, VBProject& project,
                                   const std::vector<ColumnLimit>& limits) {
  const ProcedureLocations locations(project);
  std::vector<Finding> findings;
  for (const ColumnLimit& limit : limits) {
    const ListView& table = doc.ListViewResult(limit.table);
    if (limit.table == kProcedureTable) {
      ProcedureFindings(table, project, limit, locations, findings);
    } else {
      ModuleFindings(table, project, limit, findings);
    }
  }
  return findings;
}

bool Fails(const Finding& finding) {
  return !finding.suppressed && finding.mark != BaselineMark::kKnown;
}

bool AnyFailing(const std::vector<Finding>& findings) {
  for (const Finding& finding : findings) {
    if (Fails(finding)) return true;
  }
  return false;
}

}  // namespace qorvex::cli
