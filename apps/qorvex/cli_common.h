// What the subcommands share: messages on standard error, and loading the
// inputs with their messages in the `qorvex: warning: FILE:LINE: what` form.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "apps/qorvex/common_options.h"
#include "apps/qorvex/progress_line.h"
#include "platform/files/named_files.h"
#include "platform/vbfiles/loader.h"
#include "report/text/file_access.h"
#include "source/object_model.h"

namespace qorvex::cli {

void PrintError(const std::string& message);

// The files a run is held to (limits, baselines), read from the file system.
inline constexpr FileAccess kUserFiles{files::NearestAbove, files::ReadNamedFile};
// A complaint about the command line, followed by where to find help.
void PrintUsageError(const std::string& problem);

struct LoadedInputs {
  std::shared_ptr<VBE> vbe;  // holds every project loaded
  std::vector<LoadMessage> messages;
};

// Loads the paths in the options' encoding into a fresh environment; an
// input that fails does not stop the others. `progress` shows the files
// read, and Ctrl-C stops the loading (and, from then on, the run). None,
// after saying why, when nothing is left to do: loading was cancelled
// (`status` kExitCancelled) or no project could be loaded (the messages, then
// kExitUsage).
std::optional<LoadedInputs> LoadEnvironment(const CommonOptions& o, ProgressLine& progress,
                                            int& status);

// How many warnings --warnings=some shows.
inline constexpr size_t kSomeWarnings = 20;

// Prints the load messages, leaving out those about the projects whose files
// are in `not_shown` (projects loaded but not measured); warnings as many as
// `level` allows. The number of load problems among the messages printed or
// held back by the level: what makes --strict fail.
int ReportLoadMessages(const std::vector<LoadMessage>& messages, WarningLevel level,
                       const std::unordered_set<std::string>& not_shown = {});

}  // namespace qorvex::cli
