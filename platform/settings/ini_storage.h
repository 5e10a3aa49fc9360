// An INI file on disk: read whole, written back whole and atomically, so
// that a reader never sees half of it and a failed write leaves it as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/ini_file.h"

namespace qorvex::settings {

// The file at `path`; an empty one when nothing is there. Nothing, with
// `error` set, when something is there but cannot be read (a directory, no
// permission).
std::optional<IniFile> ReadIniFile(const std::string& path, std::string& error);

// Replaces the file at `path` (through a temporary file beside it, synced,
// then renamed), first making its folder when that is missing. False, with
// `error` set, when that fails; the file is then unchanged.
bool WriteIniFile(const std::string& path, const IniFile& file, std::string& error);

// Sets `key` in `section` of the file at `path` to `value`: the file is read,
// changed in that one entry and written back as WriteIniFile does. The file
// as written; nothing, with `error` set, when it cannot be read, the names or
// the value cannot stand in an INI line, or the write fails (the file is
// then unchanged).
std::optional<IniFile> SetIniValue(const std::string& path, std::string_view section,
                                   std::string_view key, std::string_view value,
                                   std::string& error);

}  // namespace qorvex::settings
