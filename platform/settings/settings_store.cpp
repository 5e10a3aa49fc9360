// Settings read from and written to "<application>.ini".
#include "platform/settings/settings_store.h"

#include <optional>

#include "platform/settings/config_dir.h"
#include "platform/settings/ini_storage.h"
#include "source/utf.h"

namespace qorvex::settings {
namespace {

// An application title that names a file in the folder and nothing else.
bool IsFileName(const std::string& name) {
  // The length 2 is needed to get the NUL into the set, as a plain literal would end before it. A
  // NUL in the title would cut the path short when it is passed on as a C string.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

[[noreturn]] void FailWrite(const std::string& path, const std::string& reason) {
  throw HostError("cannot write " + path + ": " + reason);
}

}  // namespace

IniSettingsStore::IniSettingsStore(std::string directory) : directory_(std::move(directory)) {}

IniSettingsStore IniSettingsStore::ForCurrentUser() {
  // No configuration folder becomes an empty directory_, the mark that GetSetting and SaveSetting
  // test for.
  return IniSettingsStore(UserConfigDirectory().value_or(""));
}

std::string IniSettingsStore::FilePath(const std::u16string& application) const {
  const std::string name = ToUtf8(application) + ".ini";
  // With no folder the bare name serves only the error message here: reads and writes in this
  // class stop before they would open it relative to the working directory.
  return directory_.empty() ? name : directory_ + "/" + name;
}

std::u16string IniSettingsStore::GetSetting(const std::u16string& application,
                                            const std::u16string& section,
                                            const std::u16string& key,
                                            const std::u16string& default_value) {
  // The title is checked before a path is built from it, so one like "../other" gives the default
  // and does not lead out of the folder.
  if (directory_.empty() || !IsFileName(ToUtf8(application))) return default_value;
  std::string error;
  const std::optional<IniFile> file = ReadIniFile(FilePath(application), error);
  // The reason in `error` is dropped, because a read answers every failure with the default.
  if (!file) return default_value;
  const std::optional<std::string> value = file->Value(ToUtf8(section), ToUtf8(key));
  return value ? FromUtf8(*value) : default_value;
}

void IniSettingsStore::SaveSetting(const std::u16string& application, const std::u16string& section,
                                   const std::u16string& key, const std::u16string& value) {
  // Worked out ahead of the checks, since their messages name the file too.
  const std::string path = FilePath(application);
  if (directory_.empty()) {
    FailWrite(path, kNoConfigDirectory);
  }
  // FailWrite throws and does not return, so nothing below runs with a title that was refused.
  if (!IsFileName(ToUtf8(application))) FailWrite(path, "the application title is no file name");
  std::string error;
  if (!SetIniValue(path, ToUtf8(section), ToUtf8(key), ToUtf8(value), error)) {
    FailWrite(path, error);
  }
}

}  // namespace qorvex::settings
