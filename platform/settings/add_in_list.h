// The host's add-in list: the file "vbaddin.ini" in the user's configuration
// folder, whose section [Add-Ins32] holds one key per add-in identifier.
// The value says how the add-in is loaded: "0" registered, not loaded; "1"
// loaded now; "3" loaded at start-up. Any other value counts as "0" and stays
// as written until that entry is changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/ini_file.h"

namespace qorvex::settings {

inline constexpr char kAddInListFileName[] = "vbaddin.ini";
inline constexpr char kAddInListSection[] = "Add-Ins32";

enum class AddInState : int16_t { kRegistered = 0, kLoaded = 1, kLoadedAtStartup = 3 };

// The state a value stands for.
AddInState AddInStateOf(std::string_view value);
// The value a state is written as: "0", "1" or "3".
std::string AddInValue(AddInState state);

struct AddInEntry {
  std::string id;     // the key as written
  std::string value;  // its value as written, blanks around it removed
  AddInState state = AddInState::kRegistered;
};

class AddInList {
 public:
  // The list in the file at `path`, empty until loaded. An empty path means
  // there is no place for it: it loads empty and cannot be written.
  explicit AddInList(std::string path);
  // The list in the current user's configuration folder.
  static AddInList ForCurrentUser();

  const std::string& Path() const { return path_; }

  // Reads the file; a missing file or section is an empty list. HostError
  // "cannot read <file>: <reason>" when the file is there but cannot be read.
  void Load();
  // The entries in file order.
  const std::vector<AddInEntry>& Entries() const { return entries_; }
  // The entry of `id` (compared without regard to ASCII case, as INI keys
  // are), or null.
  const AddInEntry* Find(std::string_view id) const;

  // Writes `state` as the value of `id` into the file as it is now (adding
  // the entry when it is missing), keeping every other section, key and
  // comment, and replaces the file atomically; the entries are then those of
  // the file written. HostError "cannot write <file>: <reason>" when that
  // fails; the file is then unchanged.
  void SetState(std::string_view id, AddInState state);

 private:
  void Read(const IniFile& file);

  std::string path_;
  std::vector<AddInEntry> entries_;
};

}  // namespace qorvex::settings
