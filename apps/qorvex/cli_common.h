// What the subcommands share: messages on standard error, load messages in
// the `qorvex: warning: FILE:LINE: what` form, and writing the output to
// standard output or, atomically, to a file.
#pragma once

#include <string>
#include <vector>

#include "platform/vbfiles/loader.h"

namespace qorvex::cli {

void PrintError(const std::string& message);
// Prints every load message; returns true when any input failed to load.
bool PrintLoadMessages(const std::vector<LoadMessage>& messages);
// Writes `text` to `path` (standard output when empty); false after printing
// an error when it cannot.
bool WriteOutput(const std::string& path, const std::string& text);

}  // namespace qorvex::cli
