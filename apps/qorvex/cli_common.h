// What the subcommands share: messages on standard error, and loading the
// inputs with their messages in the `qorvex: warning: FILE:LINE: what` form.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/common_options.h"
#include "apps/qorvex/progress_line.h"
#include "source/object_model.h"

namespace qorvex::cli {

void PrintError(const std::string& message);
// Loads the paths in the options' encoding into a fresh environment and
// prints every load message; an input that fails does not stop the others.
// `progress` shows the files read, and Ctrl-C (once its handler is
// installed) stops the loading. None, after saying why, when nothing is left
// to do: loading was cancelled (`status` kExitCancelled) or no project could
// be loaded (kExitUsage).
std::shared_ptr<VBE> LoadEnvironment(const CommonOptions& o, ProgressLine& progress, int& status);

}  // namespace qorvex::cli
