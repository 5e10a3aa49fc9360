// What the file helpers of every system share.
#include "platform/files/file_system.h"

namespace qorvex::files {

std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  // 1048576 gives "1 MiB", but 1048577 gives "1048577 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   size_t max_bytes) {
  bytes.clear();
  const std::optional<std::string_view> read = ReadWholeFileInto(path, bytes, error, max_bytes);
  // The buffer may be longer than the content read into it, so it is cut to the content's length,
  // or emptied on failure.
  bytes.resize(read ? read->size() : 0);
  return read.has_value();
}

}  // namespace qorvex::files
