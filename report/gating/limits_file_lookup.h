// Which limits file holds for a project when none is named: the nearest
// `.qorvex-limits` in the project file's folder or one of its parents, up to
// the file system's root, as editors find `.editorconfig`. Both hosts, the
// editors and the action find it by this one rule.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/gating/column_limits.h"
#include "report/text/file_access.h"

namespace qorvex::cli {

// The most a limits file may hold: a few lines, and room for many comments.
inline constexpr size_t kLimitsFileBytes = size_t{1} << 20;

// Reads the limits of `path` into `limits`, and its exclude patterns into
// `excludes` when given; false with the reason naming the file in `problem`
// (what is no regular file is refused unopened). `warnings` gets what the
// file holds twice.
bool ReadLimitsFile(const FileAccess& files, const std::string& path,
                    std::vector<ColumnLimit>& limits, std::string& problem,
                    std::vector<std::string>* excludes = nullptr,
                    std::vector<std::string>* warnings = nullptr);

// The limits a project is held to and where they come from.
struct ProjectLimits {
  std::optional<std::vector<ColumnLimit>> limits;  // none: no limits at all
  std::vector<std::string> files;                  // the limits files read, as named
  // Patterns of the components held to none (component_exclusion.h).
  std::vector<std::string> excludes;
  std::vector<std::string> warnings;  // what the files hold twice, FILE:LINE first
};

// The limits of the nearest `.qorvex-limits` of `project_file` (as given:
// relative to the current folder, or absolute): none when no folder up to
// the root has one; false, with the reason in `problem`, when it cannot be
// read. Anything of that name counts as found, a folder or a dangling link
// too: reading it then says what is wrong.
bool NearestProjectLimits(const FileAccess& files, const std::string& project_file,
                          ProjectLimits& limits, std::string& problem);

}  // namespace qorvex::cli
