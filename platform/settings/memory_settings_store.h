// A settings store in memory: for the command line and the tests, which must
// not touch the user's files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "source/host_services.h"

namespace qorvex::settings {

class MemorySettingsStore : public SettingsStore {
 public:
  std::u16string GetSetting(const std::u16string& application, const std::u16string& section,
                            const std::u16string& key,
                            const std::u16string& default_value) override {
    const auto it = values_.find({application, section, key});
    return it == values_.end() ? default_value : it->second;
  }
  void SaveSetting(const std::u16string& application, const std::u16string& section,
                   const std::u16string& key, const std::u16string& value) override {
    values_[{application, section, key}] = value;
  }
  // The stored value, or nothing.
  std::optional<std::u16string> Stored(const std::u16string& application,
                                       const std::u16string& section,
                                       const std::u16string& key) const {
    const auto it = values_.find({application, section, key});
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::tuple<std::u16string, std::u16string, std::u16string>, std::u16string> values_;
};

}  // namespace qorvex::settings
