// Where a subcommand's output goes, as -o names it: standard output for "-"
// (and when not given); the open descriptor itself for /dev/stdout,
// /dev/stderr and /dev/fd/N, as bash reads those names; a device or a FIFO
// written directly; a regular file replaced atomically, but only when it may
// be written: a shell redirection's permission check.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "report/text/text_sink.h"

namespace qorvex::cli {

// kExitOk, or kExitFailed after `qorvex: cannot write OUTPUT: REASON`.
int WriteOutput(const std::string& target, std::string_view text);

// The same with the text `print` makes, written piece by piece as it is
// made (a file through its temporary file), so that a large output never
// stands whole in memory. A Ctrl-C while it is written stops it: kExitCancelled
// after "cancelled", and a file is left as it was. What `print` throws is
// thrown on, the file left as it was.
int WriteOutput(const std::string& target, const std::function<void(TextSink&)>& print);

}  // namespace qorvex::cli
