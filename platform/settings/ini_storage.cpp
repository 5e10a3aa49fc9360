// INI files read and replaced through the shared file helpers.
#include "platform/settings/ini_storage.h"

#include <stdexcept>

#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"

namespace qorvex::settings {

std::optional<IniFile> ReadIniFile(const std::string& path, std::string& error) {
  // A missing file holds no settings yet; a dangling link is an error.
  if (!files::PathExists(path) && !files::IsSymbolicLink(path) &&
      files::MissingPathReason(path) == files::kNoSuchPath) {
    return IniFile();
  }
  std::string bytes;
  if (!files::ReadWholeFile(path, bytes, error)) return std::nullopt;
  return IniFile::Parse(bytes);
}

bool WriteIniFile(const std::string& path, const IniFile& file, std::string& error) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 &&
      !files::MakeDirectories(path.substr(0, slash), 0700, error)) {
    return false;
  }
  // A file its owner made read-only is not replaced, as `qorvex -o` refuses it.
  if (const std::optional<std::string> refused = files::ReplacementRefused(path)) {
    error = *refused;
    return false;
  }
  return files::WriteFileAtomically(path, file.Serialize(), error);
}

std::optional<IniFile> SetIniValue(const std::string& path, std::string_view section,
                                   std::string_view key, std::string_view value,
                                   std::string& error) {
  std::optional<IniFile> file = ReadIniFile(path, error);
  if (!file) return std::nullopt;
  try {
    file->SetValue(section, key, value);
  } catch (const std::invalid_argument& e) {
    error = e.what();
    return std::nullopt;
  }
  if (!WriteIniFile(path, *file, error)) return std::nullopt;
  return file;
}

}  // namespace qorvex::settings
