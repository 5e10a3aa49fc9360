// The output targets that are no file to replace: the open streams, devices
// and pipes, and the files that may not be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorvex::system {

// When `target` ("-" for standard output) names a stream or a device, writes
// `text` there and gives "" or the reason it failed; the reason without
// writing when it names a folder or a file that may not be written (the
// check a shell's `>` makes); nothing when it names a file to be replaced
// or made, which the caller writes atomically.
std::optional<std::string> WriteUnlessFile(const std::string& target, std::string_view text);

}  // namespace qorvex::system
