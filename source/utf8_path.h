// Paths from and to the UTF-8 text the program keeps them in. A std::string
// given to std::filesystem::path is read in the system's narrow code page
// (on Windows the ANSI code page, which holds few of the names a folder may
// have); char8_t text is read as UTF-8 everywhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qorvex {

inline std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// The path as UTF-8, with '/' between its parts.
inline std::string GenericUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace qorvex
