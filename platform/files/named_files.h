// Files a user names for a run to read, such as a limits file or a
// baseline: found by walking up from a project's folder, and read whole
// with the reason when they cannot be.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorvex::files {

// The nearest file called `name` in the folder of `file` (as given:
// relative to the current folder, or absolute) or one of its parents, up to
// the file system's root, as a path from the current folder; none when no
// folder has one. Anything of that name counts as found, a folder or a
// dangling link too: reading it then says what is wrong.
std::optional<std::string> NearestAbove(const std::string& file, std::string_view name);

// Reads the file whole. What is no regular file (a folder, a pipe, a
// device) is refused without opening it, which no read could end on, and so
// is one that is swapped for such meanwhile (ReadWholeFile opens without
// blocking and looks again); so is a file of more than `max_bytes`. False
// with the reason ("it is a directory", "No such file or directory",
// "larger than 1 MiB").
bool ReadNamedFile(const std::string& path, size_t max_bytes, std::string& bytes,
                   std::string& reason);

}  // namespace qorvex::files
