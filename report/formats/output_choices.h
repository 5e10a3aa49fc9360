// What `analyse` takes for --format and --table, each in one table: the
// options are read, the tables and a module's coupling printed and the usage
// text written from these entries, so that a new format is one more entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/result_tables.h"
#include "report/coupling/matrix_printout.h"
#include "report/coupling/module_coupling_printout.h"
#include "report/coupling/references_printout.h"
#include "report/formats/checkstyle_output.h"
#include "report/formats/csv_output.h"
#include "report/formats/findings_document.h"
#include "report/formats/findings_output.h"
#include "report/formats/gitlab_output.h"
#include "report/formats/html_output.h"
#include "report/formats/markdown_output.h"
#include "report/formats/sarif_output.h"
#include "report/formats/sonar_output.h"
#include "report/formats/table_output.h"
#include "report/tables/run_summary.h"

namespace qorvex::cli {

struct OutputFormat {
  std::string_view name;
  // Each printout is written into a sink, which hands it on as it grows.
  void (*write)(const Printout& printout, TextSink& sink);
  bool with_locations;  // wants each procedure row's file and header line
  // The printouts of several projects as one output.
  std::string (*join)(std::vector<std::string> parts);
  // What --coupling prints instead of the tables; none for a format of
  // findings alone, which has no coupling to print.
  std::string (*write_coupling)(const CouplingPrintout& printout);
  // What --coupling-matrix and --references print instead of the tables;
  // none for a format of findings alone.
  void (*write_matrix)(const MatrixPrintout& printout, TextSink& sink);
  void (*write_references)(const ReferencesPrintout& printout, TextSink& sink);
  // The summary after the output of all projects; none for a format that
  // has its summary in each project's printout (json) or none at all.
  std::string (*write_summary)(const RunSummary& summary);
  // A format of findings alone writes them for all projects at once, in
  // place of `write` and `join`, passing what the command is to warn about
  // to `warn` before it writes; none for the formats of tables.
  void (*write_findings)(const FindingsDocument& document, const FindingsWarn& warn,
                         TextSink& sink);
  // Names files from the source root (--source-root), as the services that
  // read it resolve them from the repository's root.
  bool from_source_root;
  // Lists each limit's largest values (ProjectFindings::worst).
  bool with_largest;
  // Wants the run's coupling and recorded references beside the tables.
  bool with_views;
  // Shows the findings; tsv and csv, read by scripts, keep to the tables.
  bool shows_findings;
};

// The first is the default.
inline constexpr OutputFormat kOutputFormats[] = {
    {"text", FormatText, false, JoinBlocks, FormatCouplingText, FormatMatrixText,
     FormatReferencesText, SummaryText, nullptr, false, false, false, true},
    {"tsv", FormatTsv, false, JoinBlocks, FormatCouplingTsv, FormatMatrixTsv, FormatReferencesTsv,
     nullptr, nullptr, false, false, false, false},
    {"json", FormatJson, true, JoinJsonArray, FormatCouplingJson, FormatMatrixJson,
     FormatReferencesJson, nullptr, nullptr, false, false, false, true},
    {"csv", FormatCsv, false, JoinCsv, FormatCouplingCsv, FormatMatrixCsv, FormatReferencesCsv,
     nullptr, nullptr, false, false, false, false},
    {"warnings", nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, FormatWarnings, false,
     false, false, true},
    {"sarif", nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, FormatSarif, true, false,
     false, true},
    {"checkstyle", nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, FormatCheckstyle,
     false, false, false, true},
    {"html", FormatHtml, true, JoinHtml, nullptr, nullptr, nullptr, nullptr, nullptr, false, false,
     true, true},
    {"gitlab", nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, FormatGitlab, true, false,
     false, true},
    {"sonar", nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, FormatSonar, true, false,
     false, true},
    {"markdown", nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, FormatMarkdown, false,
     true, false, true},
};

// In the order of the tabs, which is the order they are printed in.
struct TableChoice {
  std::string_view name;
  ResultTable table;
};
inline constexpr TableChoice kTableChoices[] = {
    {"procedures", kProcedureTable},
    {"averages", kAverageTable},
    {"modules", kModuleTable},
};

// Why `option`, a printout instead of the tables, cannot be written as
// `format`, which has no such printout.
inline std::string FormatTakesNo(std::string_view option, const OutputFormat& format) {
  if (format.write_findings != nullptr) {
    return std::string(option) + " prints no findings: it takes no --format " +
           std::string(format.name);
  }
  return std::string(option) + " prints as text, tsv, json or csv; the html page shows the " +
         "coupling itself: it takes no --format " + std::string(format.name);
}

// The entry of that name; none when there is none.
template <class Entry, size_t N>
const Entry* FindChoice(const Entry (&entries)[N], std::string_view name) {
  for (const Entry& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The entries' names, `separator` between them and `last_separator` before
// the last one: "text|tsv|json", "text, tsv or json".
template <class Entry, size_t N>
std::string ChoiceNames(const Entry (&entries)[N], std::string_view separator,
                        std::string_view last_separator) {
  std::string names;
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) names += i + 1 == N ? last_separator : separator;
    names += entries[i].name;
  }
  return names;
}

}  // namespace qorvex::cli
