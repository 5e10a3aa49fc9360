/*
 * Joins the entries of the add-in list with the add-ins the host can create into one set of rows,
 * and turns the user's choices into connecting, disconnecting and list values. Rows are derived
 * data: whatever changes the list ends in Rebuild, which replaces them all. A Row pointer or
 * reference therefore holds only until the next load or stored change.
 */
#include "platform/qt/addin/addin_manager.h"

#include <algorithm>

#include "platform/settings/ini_file.h"

namespace qorvex::qt {
namespace {

using settings::AddInState;

// What an add-in the host can create and the list has no entry for counts as.
constexpr AddInState kWithoutEntry = AddInState::kLoadedAtStartup;

// Start-up wins over loaded, so unloading an add-in marked "3" leaves its value alone.
AddInState StateOf(bool at_startup, bool loaded) {
  if (at_startup) return AddInState::kLoadedAtStartup;
  return loaded ? AddInState::kLoaded : AddInState::kRegistered;
}

}  // namespace

bool AddInManager::Row::LoadedAtStartup() const {
  const AddInState state = value ? settings::AddInStateOf(*value)
                                 : (Available() ? kWithoutEntry : AddInState::kRegistered);
  return state == AddInState::kLoadedAtStartup;
}

AddInManager::AddInManager(settings::AddInList list, std::vector<Creatable> creatable)
    : list_(std::move(list)), creatable_(std::move(creatable)) {
  Rebuild();
}

void AddInManager::Load() {
  try {
    list_.Load();
  } catch (const HostError&) {
    // The rows must match the list even after a failed read, so they are rebuilt before the error
    // goes on.
    Rebuild();
    throw;
  }
  Rebuild();
}

void AddInManager::Rebuild() {
  rows_.clear();
  for (const settings::AddInEntry& entry : list_.Entries()) {
    rows_.push_back({entry.id, QString(), entry.value, nullptr});
  }
  // List entries X, Y and creatable Y, Z give the rows X, Y, Z, where Y keeps the id and value of
  // its entry and gains a name and connection.
  for (const Creatable& add_in : creatable_) {
    auto row = std::find_if(rows_.begin(), rows_.end(),
                            [&](const Row& r) { return settings::SameIniName(r.id, add_in.id); });
    if (row == rows_.end()) {
      rows_.push_back({add_in.id, add_in.name, std::nullopt, add_in.connection});
    } else {
      row->name = add_in.name;
      row->connection = add_in.connection;
    }
  }
}

const AddInManager::Row* AddInManager::Find(const std::string& id) const {
  for (const Row& row : rows_) {
    if (settings::SameIniName(row.id, id)) return &row;
  }
  return nullptr;
}

void AddInManager::ConnectAtStartup() {
  for (const Row& row : rows_) {
    if (row.Available() && row.LoadedAtStartup()) row.connection->Connect(kConnectStartup);
  }
}

void AddInManager::StartupComplete() {
  for (const Creatable& add_in : creatable_) add_in.connection->StartupComplete();
}

void AddInManager::SetLoaded(const std::string& id, bool loaded) {
  const Row* row = Find(id);
  if (row == nullptr || !row->Available() || loaded == row->Loaded()) return;
  if (loaded) {
    row->connection->Connect(kConnectAfterStartup);
  } else {
    if (row->connection->Busy()) return;
    row->connection->Disconnect(kRemoveUserClosed);
  }
  // Stores what the connection reports, not what was asked: after a failed Connect the add-in
  // still counts as not loaded.
  Store(*row, row->LoadedAtStartup(), row->Loaded());
}

void AddInManager::SetLoadedAtStartup(const std::string& id, bool at_startup) {
  const Row* row = Find(id);
  if (row == nullptr || !row->Available()) return;
  Store(*row, at_startup, row->Loaded());
}

void AddInManager::Store(const Row& row, bool at_startup, bool loaded) {
  const AddInState state = StateOf(at_startup, loaded);
  // A missing entry compares as "3", so choosing start-up for it writes nothing, while clearing
  // that choice creates an entry with "1" or "0".
  const std::string now = row.value ? *row.value : settings::AddInValue(kWithoutEntry);
  if (now == settings::AddInValue(state)) return;
  list_.SetState(row.id, state);
  Rebuild();
}

void AddInManager::Quit() {
  std::vector<std::string> unloaded;
  for (const Creatable& add_in : creatable_) {
    if (!add_in.connection->Connected()) continue;
    add_in.connection->Disconnect(kRemoveHostShutdown);
    // A busy add-in refuses to disconnect and is left out, so its value stays.
    if (!add_in.connection->Connected()) unloaded.push_back(add_in.id);
  }
  if (unloaded.empty()) return;
  Load();  // another host may have changed it meanwhile
  const std::string loaded_now = settings::AddInValue(AddInState::kLoaded);
  for (const std::string& id : unloaded) {
    const settings::AddInEntry* entry = list_.Find(id);
    // Only "1" becomes "0"; a "3" stays, and an entry that is gone from the file is not created
    // again.
    if (entry != nullptr && entry->value == loaded_now) {
      list_.SetState(id, AddInState::kRegistered);
    }
  }
  Rebuild();
}

}  // namespace qorvex::qt
