// The output targets that are no file to replace: the open streams, devices
// and pipes, and the files that may not be written.
#pragma once

#include <functional>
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

// The same with a text made while it is written: `make` hands each piece to
// the function it is given, which gives false once writing has failed, and
// is called only where the target takes the text. What `make` gives is not
// looked at: a text given up is no failure of the target.
using MakeOutput =
    std::function<bool(const std::function<bool(std::string_view piece)>& write)>;
std::optional<std::string> WriteUnlessFile(const std::string& target, const MakeOutput& make);

}  // namespace qorvex::system
