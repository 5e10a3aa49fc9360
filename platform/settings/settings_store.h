// The per-user settings store on INI files: one file per application,
// "<application>.ini" in a folder (the user's configuration folder), with a
// section per settings section. Reading gives the default for a missing
// file, section or key and for a file that cannot be read; writing keeps the
// rest of the file as it was and fails loudly.
#pragma once

#include <string>

#include "source/host_services.h"

namespace qorvex::settings {

class IniSettingsStore : public SettingsStore {
 public:
  // Files in `directory`; an empty one means there is no place for them
  // (reads give defaults, writes fail).
  explicit IniSettingsStore(std::string directory);
  // The store in the current user's configuration folder.
  static IniSettingsStore ForCurrentUser();

  // The file of `application`.
  std::string FilePath(const std::u16string& application) const;

  std::u16string GetSetting(const std::u16string& application, const std::u16string& section,
                            const std::u16string& key,
                            const std::u16string& default_value) override;
  // HostError "cannot write <file>: <reason>" when the value cannot be stored.
  void SaveSetting(const std::u16string& application, const std::u16string& section,
                   const std::u16string& key, const std::u16string& value) override;

 private:
  std::string directory_;
};

}  // namespace qorvex::settings
