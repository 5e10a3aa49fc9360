// Finding and reading the files a user names.
#include "platform/files/named_files.h"

#include <filesystem>

#include "platform/files/file_system.h"
#include "source/utf8_path.h"

namespace qorvex::files {
namespace {

namespace fs = std::filesystem;

// What a path is when it is no regular file, for the message.
const char* WhatItIs(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a directory";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "no regular file";
  }
}

}  // namespace

std::optional<std::string> NearestAbove(const std::string& file, std::string_view name) {
  std::error_code error;
  const fs::path here = fs::current_path(error);
  if (error) return std::nullopt;
  fs::path folder = (here / Utf8Path(file)).lexically_normal().parent_path();
  for (;;) {
    const fs::path candidate = folder / name;
    const fs::file_status status = fs::symlink_status(candidate, error);
    if (!error && fs::exists(status)) return GenericUtf8(candidate.lexically_proximate(here));
    if (!folder.has_relative_path()) return std::nullopt;  // the root
    folder = folder.parent_path();
  }
}

bool ReadNamedFile(const std::string& path, size_t max_bytes, std::string& bytes,
                   std::string& reason) {
  std::error_code error;
  const fs::file_status status = fs::status(Utf8Path(path), error);
  // What names nothing or cannot be looked at is left to the reading, which
  // says why.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    reason = std::string("it is ") + WhatItIs(status.type());
    return false;
  }
  return ReadWholeFile(path, bytes, reason, max_bytes);
}

}  // namespace qorvex::files
