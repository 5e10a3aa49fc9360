// The add-in list read from and written to "vbaddin.ini".
#include "platform/settings/add_in_list.h"

#include <optional>

#include "platform/settings/config_dir.h"
#include "platform/settings/ini_storage.h"
#include "source/host_services.h"

namespace qorvex::settings {

AddInState AddInStateOf(std::string_view value) {
  // The text must match exactly: "1" is loaded, but "01" or an empty value counts as registered.
  if (value == "1") return AddInState::kLoaded;
  if (value == "3") return AddInState::kLoadedAtStartup;
  return AddInState::kRegistered;
}

std::string AddInValue(AddInState state) { return std::to_string(static_cast<int>(state)); }

AddInList::AddInList(std::string path) : path_(std::move(path)) {}

AddInList AddInList::ForCurrentUser() {
  const std::optional<std::string> folder = UserConfigDirectory();
  // Without a configuration folder the path stays empty, which Load takes as an empty list and
  // SetState refuses.
  return AddInList(folder ? *folder + "/" + kAddInListFileName : "");
}

void AddInList::Load() {
  // Cleared before reading, so a failed read leaves an empty list rather than old entries.
  entries_.clear();
  if (path_.empty()) return;
  std::string error;
  const std::optional<IniFile> file = ReadIniFile(path_, error);
  if (!file) throw HostError("cannot read " + path_ + ": " + error);
  Read(*file);
}

void AddInList::Read(const IniFile& file) {
  entries_.clear();
  for (std::string& id : file.Keys(kAddInListSection)) {
    // The value is looked up and its state derived before both strings are moved into the entry.
    std::string value = file.Value(kAddInListSection, id).value_or("");
    const AddInState state = AddInStateOf(value);
    entries_.push_back({std::move(id), std::move(value), state});
  }
}

const AddInEntry* AddInList::Find(std::string_view id) const {
  for (const AddInEntry& entry : entries_) {
    if (SameIniName(entry.id, id)) return &entry;
  }
  return nullptr;
}

void AddInList::SetState(std::string_view id, AddInState state) {
  if (path_.empty()) {
    throw HostError(std::string("cannot write ") + kAddInListFileName + ": " + kNoConfigDirectory);
  }
  std::string error;
  const std::optional<IniFile> written =
      SetIniValue(path_, kAddInListSection, id, AddInValue(state), error);
  if (!written) throw HostError("cannot write " + path_ + ": " + error);
  // The entries are taken from the file just written, so changes made to it elsewhere since the
  // last Load show up too.
  Read(*written);
}

}  // namespace qorvex::settings
