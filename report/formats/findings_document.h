// What the formats of findings alone (warnings, sarif, checkstyle, gitlab,
// sonar, markdown) write: the findings of every project measured, in one
// document, so that a component two projects share is reported once and a
// log holds one run however many projects there are.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/gating/column_limits.h"
#include "report/gating/finding.h"
#include "report/tables/run_summary.h"
#include "report/text/printout_heading.h"
#include "report/text/text_sink.h"

namespace qorvex::cli {

struct ProjectFindings {
  PrintoutHeading heading;
  // Null when the project is held to no limits.
  const std::vector<Finding>* findings = nullptr;
  const std::vector<ColumnLimit>* limits = nullptr;
  const std::vector<std::string>* limits_files = nullptr;
  const RunSummary* summary = nullptr;
  // Per limit, in the order of `limits`, the rows with the largest values,
  // as findings (over the limit or not), largest first.
  std::vector<std::vector<Finding>> worst;
};

struct FindingsDocument {
  std::vector<ProjectFindings> projects;
  // Absolute, lexically normal: the folder the findings' files are relative
  // to (the current one), and the base of the URIs and paths that code
  // scanning, GitLab and SonarQube resolve from the repository's root.
  std::string current_folder;
  std::string source_root;
  bool with_baseline = false;
  RunSummary total;  // of all projects
  // How many of the largest values of each limit markdown lists (--top).
  size_t worst_count = 10;
  // The project's public page, where its README can be read; empty while
  // it has none. SARIF's informationUri and the rules' helpUri point there.
  std::string homepage;
};

// Where a format of findings says what the command is to warn about; it
// does so before it writes anything.
using FindingsWarn = std::function<void(const std::string& warning)>;

// A finding and every project it was found in.
struct SharedFinding {
  const Finding* finding;
  const ProjectFindings* project;  // the first it was found in
  std::vector<std::u16string> projects;
};

// A column limited in some project of the document, by the first of its
// limits; `same_limit` when every project that limits it has that limit.
struct DocumentRule {
  const ColumnLimit* limit;
  bool same_limit = true;
};

// The columns limited, in the order they first come in.
std::vector<DocumentRule> RulesOfDocument(const FindingsDocument& document);

// The findings of all projects, those that `wanted` takes, in their order;
// a finding of a component several projects share, the same in file, line,
// rule and value, once with all its projects.
std::vector<SharedFinding> DistinctFindings(const FindingsDocument& document,
                                            bool (*wanted)(const Finding&));

// The finding's message, naming the projects when there are several:
// `McCabe 14 exceeds 10 [McCabe] (Proc) (in A, B)`.
std::string SharedMessage(const SharedFinding& shared);

// The finding's file relative to the source root with '/' separators; its
// absolute path when it lies outside. A module without a file is reported
// at its project file.
std::string PathFromSourceRoot(const FindingsDocument& document, const Finding& finding,
                               const std::string& project_file);

// Whether no comment exempts the finding: what the code-quality reports
// list, known ones included, since GitLab and SonarQube compare runs
// themselves.
bool NotSuppressed(const Finding& finding);

}  // namespace qorvex::cli
