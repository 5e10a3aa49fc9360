// What the file helpers of every system share.
#include "platform/files/file_system.h"

namespace qorvex::files {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  bytes.clear();
  const std::optional<std::string_view> read = ReadWholeFileInto(path, bytes, error);
  bytes.resize(read ? read->size() : 0);
  return read.has_value();
}

}  // namespace qorvex::files
