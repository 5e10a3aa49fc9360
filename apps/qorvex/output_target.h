// Where a subcommand's output goes, as -o names it: standard output for "-"
// (and when not given); the open descriptor itself for /dev/stdout,
// /dev/stderr and /dev/fd/N, as bash reads those names; a device or a FIFO
// written directly; a regular file replaced atomically, but only when it may
// be written: a shell redirection's permission check.
#pragma once

#include <string>
#include <string_view>

namespace qorvex::cli {

// kExitOk, or kExitFailed after `qorvex: cannot write OUTPUT: REASON`.
int WriteOutput(const std::string& target, std::string_view text);

}  // namespace qorvex::cli
