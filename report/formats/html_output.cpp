// The report page: a fixed head and tail around the data of the projects,
// so that several projects' pages join into one by their data alone.
#include "report/formats/html_output.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "metrics/result_tables.h"
#include "report/cells/cell_values.h"
#include "report/coupling/matrix_printout.h"
#include "report/coupling/references_printout.h"
#include "report/formats/html_assets.h"
#include "report/tables/header_sort_ranks.h"
#include "report/text/json_text.h"
#include "report/text/parallel_parts.h"
#include "report/text/sha256.h"
#include "source/lower_case.h"
#include "source/utf.h"
#include "ui/module_graph.h"
#include "ui/reference_explanation.h"

namespace qorvex::cli {
namespace {

constexpr std::string_view kDataStart =
    "<script type=\"application/json\" id=\"qorvex-data\">[";
constexpr std::string_view kDataEnd = "]</script>\n";

std::string CspHash(std::string_view text) {
  const std::array<uint8_t, 32> digest = Sha256(text);
  return "sha256-" + Base64(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string PageHead() {
  // Only the page's own script and style may run: no other source of any
  // kind, no inline handler, no form, no base.
  const std::string policy = "default-src 'none'; script-src '" + CspHash(kHtmlReportScript) +
                             "'; style-src '" + CspHash(kHtmlReportStyle) +
                             "'; base-uri 'none'; form-action 'none'";
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"generator\" content=\"qorvex\">\n"
         "<title>Qorvex-Bericht</title>\n<style>" + std::string(kHtmlReportStyle) +
         "</style>\n</head>\n<body>\n<main id=\"qorvex-report\"></main>\n" +
         std::string(kDataStart);
}

std::string PageTail() {
  return std::string(kDataEnd) + "<noscript><p>Der Bericht braucht JavaScript.</p></noscript>\n" +
         "<script>" + std::string(kHtmlReportScript) + "</script>\n</body>\n</html>\n";
}

// Which table each printed one is: "procedures", "averages" or "modules".
std::string KindsJson(const Printout& printout) {
  std::string out = "[";
  for (size_t t = 0; t < printout.tables.size(); ++t) {
    const ResultTable kind = printout.tables[t].kind;
    out += t > 0 ? ",\"" : "\"";
    out += kind == kProcedureTable ? "procedures" : kind == kAverageTable ? "averages" : "modules";
    out += "\"";
  }
  return out + "]";
}

// Per printed table, per column, the rows' ranks for a header click; the
// columns on the printout's threads.
void WriteRanks(const Printout& printout, TextSink& sink) {
  sink << "[";
  for (size_t t = 0; t < printout.tables.size(); ++t) {
    const ListView& table = *printout.tables[t].table;
    sink << (t == 0 ? "[" : ",[");
    WriteParts(static_cast<size_t>(table.ColumnCount()), printout.threads, sink,
               [&table](size_t part, std::string& out) {
                 if (part > 0) out += ',';
                 out += '[';
                 const std::vector<int32_t> ranks =
                     HeaderSortRanks(table, static_cast<int64_t>(part) + 1);
                 for (size_t k = 0; k < ranks.size(); ++k) {
                   if (k > 0) out += ',';
                   AppendNumber(out, ranks[k]);
                 }
                 out += ']';
               });
    sink << "]";
  }
  sink << "]";
}

std::optional<int64_t> LimitedValue(std::u16string_view cell, const ColumnLimit& limit) {
  return limit.private_count ? PrivateCount(cell) : LeadingNumber(cell);
}

// Per printed table, the cells above their limits as [row, column, limit]
// (0-based, rows as printed); the totals row is no module's own.
std::string OverJson(const Printout& printout) {
  std::string out = "[";
  for (size_t t = 0; t < printout.tables.size(); ++t) {
    out += t == 0 ? "[" : ",[";
    bool first = true;
    const TableToPrint& print = printout.tables[t];
    for (const ColumnLimit& limit : printout.limits != nullptr ? *printout.limits
                                                               : std::vector<ColumnLimit>{}) {
      if (limit.table != print.kind) continue;
      const int64_t column = print.table->ColumnTitled(limit.title);
      if (column < 1) continue;
      for (int64_t r = 1; r <= print.table->RowCount(); ++r) {
        const ListItem& row = print.table->Row(r);
        if (print.kind == kModuleTable && row.Cell(1) == kTotalRowName) continue;
        const std::optional<int64_t> value = LimitedValue(row.Cell(column), limit);
        if (!value || *value <= limit.max) continue;
        out += first ? "[" : ",[";
        first = false;
        out += std::to_string(r - 1) + "," + std::to_string(column - 1) + "," +
               std::to_string(limit.max) + "]";
      }
    }
    out += "]";
  }
  return out + "]";
}

// The procedure columns' limits by title, which the histogram draws in.
std::string LimitsJson(const Printout& printout) {
  std::string out = "{";
  bool first = true;
  if (printout.limits != nullptr) {
    for (const ColumnLimit& limit : *printout.limits) {
      if (limit.table != kProcedureTable || limit.private_count) continue;
      out += first ? "" : ",";
      first = false;
      out += JsonString(limit.title) + ":" + std::to_string(limit.max);
    }
  }
  return out + "}";
}

// The matrix's non-empty cells as [from, to, count], the modules in the
// grouped order and the groups that are cycles, modules 0-based.
void WriteMatrix(const MatrixPrintout& matrix, TextSink& sink) {
  const auto n = static_cast<int64_t>(matrix.modules.size());
  std::string& out = sink.Text();
  out += "{\"modules\":[";
  for (int64_t i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, matrix.modules[static_cast<size_t>(i)]);
  }
  sink.Written();
  out += "],\"order\":[";
  const std::vector<int64_t> order = ClusteredModuleOrder(matrix.components);
  for (size_t k = 0; k < order.size(); ++k) {
    if (k > 0) out += ',';
    AppendNumber(out, order[k] - 1);
  }
  out += "],\"cells\":[";
  bool first = true;
  for (int64_t i = 1; i <= n; ++i) {
    for (const auto& [j, count] : matrix.matrix->RowCells(i)) {
      out += first ? "[" : ",[";
      first = false;
      AppendNumber(out, i - 1);
      out += ',';
      AppendNumber(out, j - 1);
      out += ',';
      AppendNumber(out, count);
      out += ']';
    }
    sink.Written();
  }
  out += "],\"cycles\":[";
  first = true;
  for (size_t c = 0; c < matrix.components.components.size(); ++c) {
    if (!matrix.components.IsCycle(c)) continue;
    out += first ? "[" : ",[";
    first = false;
    const std::vector<int64_t>& modules = matrix.components.components[c];
    for (size_t k = 0; k < modules.size(); ++k) {
      out += (k > 0 ? "," : "") + std::to_string(modules[k] - 1);
    }
    out += "]";
  }
  out += "]}";
}

// A code unit lower-cased, ASCII without the call.
char16_t Lowered(char16_t c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
  return LowerCodeUnit(c);
}

// Where `name`, lower-cased, stands first in `line` lower-cased: what
// LowerCase(line).find(name) gives, without making the line's copy.
size_t FindLowered(std::u16string_view line, std::u16string_view name) {
  if (name.size() > line.size()) return std::u16string_view::npos;
  for (size_t at = 0; at + name.size() <= line.size(); ++at) {
    size_t m = 0;
    while (m < name.size() && Lowered(line[at + m]) == name[m]) ++m;
    if (m == name.size()) return at;
  }
  return std::u16string_view::npos;
}

// The name as the code line spells it; the registered name is lower-cased.
std::u16string_view SpelledName(const ReferencesPrintout& printout, const RecordedReference& reference) {
  const std::u16string_view name = reference.name;
  if (reference.module < 1 || static_cast<size_t>(reference.module) > printout.components.size()) {
    return name;
  }
  const CodeModule& code = printout.components[static_cast<size_t>(reference.module - 1)]->CodeModule();
  if (reference.line < 1 || reference.line > code.CountOfLines()) return name;
  const std::u16string_view line = code.Line(reference.line);
  const size_t at = FindLowered(line, name);
  return at == std::u16string_view::npos ? name : line.substr(at, name.size());
}

// The kinds of reference as the desktop host's views name them, in the order
// of their index in the page's data.
std::vector<std::u16string> ReferenceKindNames() {
  std::vector<std::u16string> names;
  for (const ReferenceKind kind : {ReferenceKind::kCall, ReferenceKind::kRead, ReferenceKind::kWrite}) {
    for (const ReferenceScope scope : {ReferenceScope::kProcedure, ReferenceScope::kGlobal,
                                       ReferenceScope::kModule, ReferenceScope::kParameter}) {
      RecordedReference reference;
      reference.kind = kind;
      reference.scope = scope;
      names.push_back(ReferenceKindName(reference));
    }
  }
  return names;
}

int KindIndex(const RecordedReference& reference) {
  return 4 * static_cast<int>(reference.kind) + static_cast<int>(reference.scope);
}

// A code line of module `module` as a line of its file, which the page's
// readers open; the code line where the module has no file.
int64_t FileLine(const ReferencesPrintout& printout, int64_t module, int64_t line) {
  if (module < 1 || static_cast<size_t>(module) > printout.components.size()) return line;
  return printout.components[static_cast<size_t>(module - 1)]->CodeModule().FileLineOf(line);
}

// Each reference as [name, file line, kind, module]: the kind an index into the
// kind names, the module declaring the name an index into the matrix's
// modules (-1 for a parameter), so that a large project's lists stay small.
void WriteReferenceList(const ReferencesPrintout& printout,
                        const std::vector<RecordedReference>& references, std::string& out) {
  out += '[';
  for (size_t k = 0; k < references.size(); ++k) {
    const RecordedReference& r = references[k];
    out += k > 0 ? ",[" : "[";
    AppendJsonString(out, SpelledName(printout, r));
    out += ',';
    AppendNumber(out, FileLine(printout, r.module, r.line));
    out += ',';
    AppendNumber(out, KindIndex(r));
    out += ',';
    AppendNumber(out, r.target_module - 1);
    out += ']';
  }
  out += ']';
}

// Procedure row `r` of the "Warum?" lists, after a comma but for the first.
void WriteWhyRow(const Printout& printout, size_t r, std::string& out) {
  if (r > 0) out += ',';
  const int32_t procedure = printout.row_procedures[r];
  if (procedure < 0) {
    out += "null";
    return;
  }
  const ReferencesPrintout& references = *printout.references;
  const FlowExplanation flow = ExplainFlow(references.references, *references.procedures, procedure);
  const RecordedProcedure& recorded = (*references.procedures)[static_cast<size_t>(procedure)];
  out += "{\"calls\":";
  WriteReferenceList(references, flow.calls, out);
  out += ",\"reads\":";
  WriteReferenceList(references, flow.reads, out);
  out += ",\"writes\":";
  WriteReferenceList(references, flow.writes, out);
  out += ",\"result\":";
  AppendNumber(out, flow.function_result
                        ? FileLine(references, recorded.module, recorded.header_line)
                        : 0);
  out += '}';
}

// The rows of one part of the "Warum?" lists.
constexpr size_t kWhyRowsPerPart = 64;

// Per procedure row, its calls, reads and writes; null where the run noted
// no procedure for the row. Parts of rows on the printout's threads.
void WriteWhy(const Printout& printout, TextSink& sink) {
  sink << "[";
  const size_t rows = printout.row_procedures.size();
  WriteParts((rows + kWhyRowsPerPart - 1) / kWhyRowsPerPart, printout.threads, sink,
             [&printout, rows](size_t part, std::string& out) {
               const size_t end = std::min(rows, (part + 1) * kWhyRowsPerPart);
               for (size_t r = part * kWhyRowsPerPart; r < end; ++r) WriteWhyRow(printout, r, out);
             });
  sink << "]";
}

// One project's data: the json format's object with the page's additions.
void WriteProjectData(const Printout& printout, TextSink& sink) {
  sink << "{\"report\":";
  WriteJsonObject(printout, sink);
  sink << ",\n\"kinds\":" << KindsJson(printout);
  sink << ",\n\"ranks\":";
  WriteRanks(printout, sink);
  sink << ",\n\"over\":" << OverJson(printout) << ",\n\"limits\":" << LimitsJson(printout);
  sink << ",\n\"matrix\":";
  if (printout.matrix != nullptr) {
    WriteMatrix(*printout.matrix, sink);
  } else {
    sink << "null";
  }
  sink << ",\n\"why\":";
  if (printout.references != nullptr) {
    WriteWhy(printout, sink);
  } else {
    sink << "[]";
  }
  std::string& out = sink.Text();
  out += ",\n\"reference_kinds\":[";
  const std::vector<std::u16string> kinds = ReferenceKindNames();
  for (size_t k = 0; k < kinds.size(); ++k) out += (k > 0 ? "," : "") + JsonString(kinds[k]);
  out += "]";
  sink << "}";
}

}  // namespace

std::string ScriptSafeJson(std::string_view json) {
  std::string out;
  out.reserve(json.size() + json.size() / 64);
  AppendScriptSafeJson(out, json);
  return out;
}

void AppendScriptSafeJson(std::string& out, std::string_view json) {
  size_t done = 0;
  for (size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    // '&' (0x26), '<' (0x3c) and '>' (0x3e) lie at or below '>': most
    // characters leave by the first comparison.
    if (static_cast<unsigned char>(c) > '>' || (c != '<' && c != '>' && c != '&')) continue;
    out.append(json, done, at - done);
    out += c == '<' ? "\\u003c" : c == '>' ? "\\u003e" : "\\u0026";
    done = at + 1;
  }
  out.append(json, done);
}

void FormatHtml(const Printout& printout, TextSink& sink) {
  sink << PageHead();
  {
    // The data made fit for its script element piece by piece: the escape
    // looks at one character at a time.
    TextSink data([&sink](std::string_view piece) {
      AppendScriptSafeJson(sink.Text(), piece);
      sink.Written();
      return true;
    });
    WriteProjectData(printout, data);
    data.Finish();
  }
  sink << PageTail();
}

std::string FormatHtml(const Printout& printout) {
  return PrintedText([&printout](TextSink& sink) { FormatHtml(printout, sink); });
}

std::string JoinHtml(std::vector<std::string> parts) {
  const std::string head = PageHead();
  const std::string tail = PageTail();
  std::string out = head;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += ",\n";
    const std::string& part = parts[k];
    out.append(part, head.size(), part.size() - head.size() - tail.size());
  }
  return out + tail;
}

}  // namespace qorvex::cli
