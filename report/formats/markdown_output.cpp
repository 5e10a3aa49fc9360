// Writing the Markdown report.
#include "report/formats/markdown_output.h"

#include <algorithm>
#include <string_view>

#include "source/utf.h"

namespace qorvex::cli {
namespace {

// Builds the report from top to bottom: a totals line, a findings table when the total is above
// zero, then a table of the largest values for each rule. Text taken from the projects goes
// through MarkdownCell before Row joins it into a line, while the bold marks are added outside
// that escaping and so stay live markup. Rows are gathered as pointers into the document, which
// must stay unchanged while they are in use. Whether there are several projects is settled once in
// FormatMarkdown and passed down, since header, rule line and rows must all agree on the extra
// Project column.
std::string Counted(int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Cell(const std::u16string& text) { return MarkdownCell(ToUtf8(text)); }

// "MODULE.PROC", or the module alone for a module's finding.
std::string Where(const Finding& finding) {
  std::u16string where = finding.module;
  if (!finding.procedure.empty()) where += u"." + finding.procedure;
  return Cell(where);
}

std::string FileLine(const Finding& finding, const ProjectFindings& project) {
  const std::string& file = finding.file.empty() ? project.heading.project_file : finding.file;
  return MarkdownCell(file + ":" + std::to_string(finding.line));
}

std::string State(const Finding& finding) {
  // Suppression is tested before the baseline mark, so a suppressed finding shows no mark even
  // when it has one.
  if (finding.suppressed) return "suppressed";
  switch (finding.mark) {
    case BaselineMark::kNew:
      return "**new**";
    case BaselineMark::kWorse:
      // A value of 13 against a baseline value of 10 reads "**worse** than 10 (+3)".
      return "**worse** than " + std::to_string(finding.baseline_value) + " (+" +
             std::to_string(finding.value - finding.baseline_value) + ")";
    case BaselineMark::kKnown:
      return "known";
    case BaselineMark::kNone:
      break;
  }
  return "";
}

// The cells are taken as they are, so callers escape them first. Their number must match the
// header's: two cells a and b give "| a | b |".
std::string Row(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& cell : cells) row += " " + cell + " |";
  return row + "\n";
}

std::string Totals(const FindingsDocument& document, bool any_limits) {
  const RunSummary& s = document.total;
  std::string measured = Counted(s.projects, "project", "projects") + ": " +
                         Counted(s.modules, "module", "modules") + ", " +
                         Counted(s.procedures, "procedure", "procedures") + ", " +
                         Counted(s.lines_of_code, "line of code", "lines of code") + ", " +
                         Counted(s.warnings, "warning", "warnings");
  // Without limits in any project, "0 findings" would read like a passed check, so the line says
  // that nothing was compared.
  if (!any_limits) return "No limits: no value was held to one. Measured " + measured + ".\n";
  std::string line = "**" + Counted(s.findings, "finding", "findings") + "** (" +
                     std::to_string(s.suppressed) + " suppressed";
  // A known count that is set but zero is still printed as "0 known"; only an unset one is left
  // out.
  if (s.known) line += ", " + std::to_string(*s.known) + " known";
  return line + ") in " + measured + ".\n";
}

// Each finding with its project, new and worse ones first under a baseline.
std::vector<std::pair<const Finding*, const ProjectFindings*>> Ordered(
    const FindingsDocument& document) {
  std::vector<std::pair<const Finding*, const ProjectFindings*>> findings;
  for (const ProjectFindings& project : document.projects) {
    if (project.findings == nullptr) continue;
    for (const Finding& finding : *project.findings) findings.emplace_back(&finding, &project);
  }
  if (document.with_baseline) {
    // The partition is stable: within the failing entries and within the rest, projects and
    // findings keep the order in which they were collected.
    std::stable_partition(findings.begin(), findings.end(),
                          [](const auto& entry) { return Fails(*entry.first); });
  }
  return findings;
}

void WriteFindingsTable(const FindingsDocument& document, bool several, TextSink& sink) {
  std::string& out = sink.Text();
  out += "\n";
  out += several ? Row({"Project", "Finding", "Where", "File", "State"})
                 : Row({"Finding", "Where", "File", "State"});
  // The rule line needs as many columns as the header above it: five with the project, four
  // without.
  out += several ? "|---|---|---|---|---|\n" : "|---|---|---|---|\n";
  for (const auto& [finding, project] : Ordered(document)) {
    std::vector<std::string> cells;
    if (several) cells.push_back(Cell(project->heading.project));
    cells.push_back(MarkdownCell(finding->rule + " " + std::to_string(finding->value) + " > " +
                                 std::to_string(finding->limit)));
    cells.push_back(Where(*finding));
    cells.push_back(FileLine(*finding, *project));
    cells.push_back(State(*finding));
    out += Row(cells);
    // Called once per finished row, so that the sink can hand on a long table in pieces.
    sink.Written();
  }
}

// The largest values of one limit over all projects.
std::string WorstTable(const FindingsDocument& document, const DocumentRule& rule, bool several) {
  const ColumnLimit& limit = *rule.limit;
  std::vector<std::pair<const Finding*, const ProjectFindings*>> rows;
  for (const ProjectFindings& project : document.projects) {
    if (project.limits == nullptr) continue;
    // The two lists run in parallel: worst[k] holds the rows of limits[k]. The shorter one bounds
    // the loop.
    for (size_t k = 0; k < project.limits->size() && k < project.worst.size(); ++k) {
      // Matched by name, not by position, since a limit may stand at another index in another
      // project.
      if ((*project.limits)[k].name != limit.name) continue;
      for (const Finding& row : project.worst[k]) rows.emplace_back(&row, &project);
    }
  }
  // Equal values stay in project order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first->value > b.first->value; });
  // Cut only after merging and sorting: with a worst_count of 10, two projects giving 10 rows each
  // leave the 10 largest of 20, whichever project they come from.
  if (rows.size() > document.worst_count) rows.resize(document.worst_count);
  if (rows.empty()) return "";
  std::string out = "\n### " + MarkdownCell(limit.name) + ": the " +
                    (rows.size() == 1 ? std::string("highest") : std::to_string(rows.size()) + " highest");
  // The heading names a limit only when one number holds for all; the rows below are judged by
  // their own limits either way.
  if (rule.same_limit) out += " (limit " + std::to_string(limit.max) + ")";
  out += "\n\n";
  const std::string what = limit.table == kModuleTable ? "Module" : "Procedure";
  out += several ? Row({"Project", what, MarkdownCell(limit.name), "File"})
                 : Row({what, MarkdownCell(limit.name), "File"});
  out += several ? "|---|---|---:|---|\n" : "|---|---:|---|\n";
  for (const auto& [row, project] : rows) {
    std::vector<std::string> cells;
    if (several) cells.push_back(Cell(project->heading.project));
    cells.push_back(Where(*row));
    const std::string value = std::to_string(row->value);
    // Compared with the row's own limit, not limit.max, because projects can set different limits
    // under one name. A value equal to its limit is not bold.
    cells.push_back(row->value > row->limit ? "**" + value + "**" : value);
    cells.push_back(FileLine(*row, *project));
    out += Row(cells);
  }
  return out;
}

}  // namespace

std::string MarkdownCell(const std::string& text) {
  static constexpr std::string_view kMarkup = "\\`*_[]<>|&~";
  std::string out;
  for (const char c : text) {
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there and count as control characters. A line break must not pass, as it would end
    // the table row.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      out += "\xEF\xBF\xBD";
    } else {
      // The backslash is in the set too, so one in the text cannot cancel an escape added here:
      // "a_b|c" becomes "a\_b\|c" and stays one cell.
      if (kMarkup.find(c) != std::string_view::npos) out += '\\';
      out += c;
    }
  }
  return out;
}

void FormatMarkdown(const FindingsDocument& document, const FindingsWarn&, TextSink& sink) {
  const std::vector<DocumentRule> rules = RulesOfDocument(document);
  bool any_limits = false;
  for (const ProjectFindings& project : document.projects) {
    any_limits = any_limits || project.limits != nullptr;
  }
  const bool several = document.projects.size() > 1;
  sink << "## Qorvex\n\n" + Totals(document, any_limits);
  if (document.total.findings > 0) WriteFindingsTable(document, several, sink);
  // Written even with no findings, so a run within its limits still shows its largest values. A
  // rule without rows adds an empty string.
  for (const DocumentRule& rule : rules) sink << WorstTable(document, rule, several);
}

}  // namespace qorvex::cli
