// Measuring the projects of the workspace as the editor has them: the open
// documents' texts stand in for their files, every project is measured with
// its references recorded, and the results are gathered by file. A module
// that several projects hold is measured in the project the settings name,
// else in the first in path order.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/qorvex/lsp/workspace_results.h"

namespace qorvex::lsp {

struct WorkspaceSettings {
  std::string project;   // a project's name, a .vbp or .vbg, "#N"; empty: all
  std::string encoding = "WINDOWS-1252";
  std::string baseline;  // a baseline file; empty: none
};

struct Measurement {
  bool cancelled = false;
  WorkspaceResults results;
  // What the user is told: projects that could not be loaded with the
  // loader's messages, unreadable limits or baseline files, failed runs.
  std::vector<std::string> problems;
};

// `folders` are the workspace's (absolute); `overlay` the open documents'
// texts in UTF-8 by absolute path. `cancel_wanted` is asked while loading
// and measuring; once it says so, the measurement ends cancelled.
Measurement MeasureWorkspace(const std::vector<std::string>& folders,
                             const WorkspaceSettings& settings,
                             const std::map<std::string, std::string>& overlay,
                             const std::function<bool()>& cancel_wanted);

}  // namespace qorvex::lsp
