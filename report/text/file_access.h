// How the report layer reads the files a run is held to (a limits file, a
// baseline): through the functions the host gives, which platform/files
// implements, so that this layer itself never opens a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorvex::cli {

struct FileAccess {
  // The nearest file called `name` in the folder of `file` or one above it,
  // as a path from the current folder; none when there is none.
  std::optional<std::string> (*nearest_above)(const std::string& file, std::string_view name);
  // The whole file; false with the reason when it cannot be read, is no
  // regular file or holds more than `max_bytes`.
  bool (*read)(const std::string& path, size_t max_bytes, std::string& bytes, std::string& reason);
};

}  // namespace qorvex::cli
