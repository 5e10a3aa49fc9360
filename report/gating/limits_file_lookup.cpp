// Walking up from the project's folder to the first limits file.
#include "report/gating/limits_file_lookup.h"

namespace qorvex::cli {

// Finds the limits file nearest to a project and parses it, passing on the reason when reading or
// parsing fails.
bool ReadLimitsFile(const FileAccess& files, const std::string& path,
                    std::vector<ColumnLimit>& limits, std::string& problem,
                    std::vector<std::string>* excludes, std::vector<std::string>* warnings) {
  std::string text, reason;
  if (!files.read(path, kLimitsFileBytes, text, reason)) {
    problem = "cannot read the limits file " + path + ": " + reason;
    return false;
  }
  return AddLimitText(path, text, limits, problem, excludes, warnings);
}

bool NearestProjectLimits(const FileAccess& files, const std::string& project_file,
                          ProjectLimits& limits, std::string& problem) {
  const std::optional<std::string> file = files.nearest_above(project_file, kDefaultLimitFile);
  // Cleared before the early return, so a reused object keeps nothing of an earlier project.
  limits = {};
  if (!file) return true;
  // Engaged before parsing, so a file without limits gives an empty list, distinct from no file at
  // all.
  limits.limits.emplace();
  limits.files.push_back(*file);
  return ReadLimitsFile(files, *file, *limits.limits, problem, &limits.excludes, &limits.warnings);
}

}  // namespace qorvex::cli
