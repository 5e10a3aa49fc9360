// Gathering the findings of several projects.
#include "report/formats/findings_document.h"

#include <filesystem>
#include <map>
#include <tuple>

#include "report/formats/findings_output.h"
#include "source/utf.h"
#include "source/utf8_path.h"

namespace qorvex::cli {

// Merges the limits and findings of several projects for the formats that write one document.
// Limits are merged by column name and findings by file, line, rule and value; SharedMessage and
// PathFromSourceRoot then word a merged finding and locate it. The merged entries point into the
// document and the vectors it refers to, so these must outlive them unchanged.
std::vector<DocumentRule> RulesOfDocument(const FindingsDocument& document) {
  std::vector<DocumentRule> rules;
  for (const ProjectFindings& project : document.projects) {
    if (project.limits == nullptr) continue;
    for (const ColumnLimit& limit : *project.limits) {
      bool known = false;
      for (DocumentRule& rule : rules) {
        if (rule.limit->name != limit.name) continue;
        known = true;
        // Once false it stays false: maxima of 10, 12 and 10 give false, each being compared with
        // the first.
        rule.same_limit = rule.same_limit && rule.limit->max == limit.max;
      }
      if (!known) rules.push_back({&limit});
    }
  }
  return rules;
}

std::vector<SharedFinding> DistinctFindings(const FindingsDocument& document,
                                            bool (*wanted)(const Finding&)) {
  std::vector<SharedFinding> distinct;
  // Keyed by what makes two projects' findings one.
  std::map<std::tuple<std::string, int64_t, std::string, int64_t>, size_t> seen;
  for (const ProjectFindings& project : document.projects) {
    if (project.findings == nullptr) continue;
    for (const Finding& finding : *project.findings) {
      if (!wanted(finding)) continue;
      // A module without a file is no shared one.
      if (!finding.file.empty()) {
        const auto key = std::make_tuple(finding.file, finding.line, finding.rule, finding.value);
        // The map holds an index, not a pointer, since `distinct` may move its elements as it
        // grows. Its size before the push_back below is the index the new finding gets.
        const auto [at, added] = seen.emplace(key, distinct.size());
        if (!added) {
          distinct[at->second].projects.push_back(project.heading.project);
          continue;
        }
      }
      distinct.push_back({&finding, &project, {project.heading.project}});
    }
  }
  return distinct;
}

std::string SharedMessage(const SharedFinding& shared) {
  std::string message = WarningMessage(*shared.finding);
  if (shared.projects.size() < 2) return message;
  message += " (in ";
  for (size_t k = 0; k < shared.projects.size(); ++k) {
    message += (k == 0 ? "" : ", ") + ToUtf8(shared.projects[k]);
  }
  return message + ")";
}

std::string PathFromSourceRoot(const FindingsDocument& document, const Finding& finding,
                               const std::string& project_file) {
  namespace fs = std::filesystem;
  const std::string& file = finding.file.empty() ? project_file : finding.file;
  const fs::path absolute = (Utf8Path(document.current_folder) / Utf8Path(file)).lexically_normal();
  const fs::path relative = absolute.lexically_relative(Utf8Path(document.source_root));
  // With the root /r, /r/src/a.bas gives src/a.bas, but /x/a.bas gives ../x/a.bas and is reported
  // by its absolute path. The relative path is empty when none can be formed, as between two
  // Windows drives.
  if (relative.empty() || *relative.begin() == "..") return GenericUtf8(absolute);
  return GenericUtf8(relative);
}

bool NotSuppressed(const Finding& finding) { return !finding.suppressed; }

}  // namespace qorvex::cli
