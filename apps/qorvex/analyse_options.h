// The options of `qorvex analyse`, its help text and the reading of its
// command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/common_options.h"
#include "apps/qorvex/report_options.h"
#include "report/formats/output_choices.h"
#include "report/gating/column_limits.h"

namespace qorvex::cli {

struct AnalyseOptions : CommonOptions {
  std::optional<std::string> project;  // a name, a .vbp path or #N
  bool all_projects = false;
  std::optional<std::string> module;
  // The module whose coupling is printed instead of the tables.
  std::optional<std::string> coupling;
  // Printed instead of the tables: the coupling matrix, every reference the
  // run counted.
  bool coupling_matrix = false;
  bool dense_matrix = false;  // every cell of the matrix, not only the non-empty ones
  bool references = false;
  // Where the modules' graph is written: FILE.dot, FILE.svg, or "-" for DOT
  // on standard output.
  std::optional<std::string> coupling_graph;
  const OutputFormat* format = &kOutputFormats[0];
  const TableChoice* table = nullptr;  // none: all of them
  // From --limit-file and --limit, the same for every project; none when
  // neither is given: then each project is held to its nearest limits file,
  // or to none with --no-limits.
  std::optional<std::vector<ColumnLimit>> limits;
  std::vector<std::string> limit_files;  // the --limit-file files, as given
  bool no_limits = false;
  // --exclude patterns, then the exclude lines of the --limit-file files.
  std::vector<std::string> excludes;
  ReportOptions report;
  // The folder SARIF, GitLab and SonarQube paths are relative to; none: the
  // current one.
  std::optional<std::string> source_root;
};

// Its own options followed by the common ones, as the help lists them.
std::vector<OptionSpec> AnalyseOptionSpecs();
std::string AnalyseHelp();

ParseOutcome ParseAnalyseOptions(const std::vector<std::string>& args, AnalyseOptions& options);

}  // namespace qorvex::cli
