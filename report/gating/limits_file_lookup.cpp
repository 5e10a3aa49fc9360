// Walking up from the project's folder to the first limits file.
#include "report/gating/limits_file_lookup.h"

#include <filesystem>

namespace qorvex::cli {
namespace {

namespace fs = std::filesystem;

// What a path is when it is no regular file, for the message.
const char* WhatItIs(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a directory";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "no regular file";
  }
}

}  // namespace

std::optional<std::string> NearestLimitsFile(const std::string& project_file) {
  std::error_code error;
  const fs::path here = fs::current_path(error);
  if (error) return std::nullopt;
  fs::path folder = (here / fs::path(project_file)).lexically_normal().parent_path();
  for (;;) {
    const fs::path candidate = folder / kDefaultLimitFile;
    const fs::file_status status = fs::symlink_status(candidate, error);
    if (!error && fs::exists(status)) return candidate.lexically_proximate(here).generic_string();
    if (!folder.has_relative_path()) return std::nullopt;  // the root
    folder = folder.parent_path();
  }
}

bool ReadLimitsFile(const std::string& path, std::vector<ColumnLimit>& limits,
                    std::string& problem) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // What names nothing or cannot be looked at is left to the reading, which
  // says why.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    problem = "cannot read the limits file " + path + ": it is " + WhatItIs(status.type());
    return false;
  }
  return AddLimitFile(path, limits, problem);
}

bool NearestProjectLimits(const std::string& project_file, ProjectLimits& limits,
                          std::string& problem) {
  const std::optional<std::string> file = NearestLimitsFile(project_file);
  limits = {};
  if (!file) return true;
  limits.limits.emplace();
  limits.files.push_back(*file);
  return ReadLimitsFile(*file, *limits.limits, problem);
}

}  // namespace qorvex::cli
