// The add-ins of the host's add-in list (vbaddin.ini) and the ones the host
// can create: connected at start-up when the list says so, loaded and
// unloaded when the user says so, each change written back into the list.
//
// How an add-in's two choices give its value: loaded at start-up "3"
// (loaded now or not), else loaded now "1", else "0". A value that is none
// of these counts as "0" and stays as written until the user changes that
// entry. An add-in the host can create that has no entry counts as "3":
// the host brings it along and loads it at start-up until the user decides
// otherwise. "1" holds only while the add-in is loaded: unloading it, by
// the user or as the host quits, writes "0" unless it loads at start-up; a
// "1" left by a host that never quit loads nothing.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/addin/addin_connection.h"
#include "platform/settings/add_in_list.h"

namespace qorvex::qt {

class AddInManager {
 public:
  // An add-in the host can create: its identifier in the list, the name the
  // user knows it by, and its connection, which must outlive the manager.
  struct Creatable {
    std::string id;
    QString name;
    AddInConnection* connection;
  };
  // One add-in as the manager lists it.
  struct Row {
    std::string id;                    // as the list writes it
    QString name;                      // empty for one the host cannot create
    std::optional<std::string> value;  // the entry's value; none without an entry
    AddInConnection* connection;       // null when the host cannot create it

    bool Available() const { return connection != nullptr; }
    bool Loaded() const { return connection != nullptr && connection->Connected(); }
    bool LoadedAtStartup() const;
  };

  AddInManager(settings::AddInList list, std::vector<Creatable> creatable);

  // Reads the list. HostError "cannot read FILE: REASON" when it cannot be
  // read; the rows are then those of an empty list.
  void Load();
  // The list's entries in file order, then the add-ins the host can create
  // that have none.
  const std::vector<Row>& Rows() const { return rows_; }
  const Row* Find(const std::string& id) const;

  // At start-up: loads each add-in whose value is "3" (start-up mode), then
  // gives those loaded the start-up notice.
  void ConnectAtStartup();
  void StartupComplete();

  // The user's choices for the add-in `id`; nothing for one the host cannot
  // create. Loading and unloading happen at once (unloading not while the
  // add-in is busy); then the value is written when it changes. HostError
  // "cannot write FILE: REASON" when that fails: the list stays as it was,
  // the add-in loaded or unloaded all the same.
  void SetLoaded(const std::string& id, bool loaded);
  void SetLoadedAtStartup(const std::string& id, bool at_startup);

  // As the host quits: unloads every loaded add-in (none that is busy), and
  // writes "0" for those unloaded whose value is "1" in the file as it is
  // now. HostError when the file cannot be read or written; the add-ins are
  // unloaded all the same.
  void Quit();

 private:
  void Rebuild();
  // Writes the value of those two choices when it differs from the row's.
  void Store(const Row& row, bool at_startup, bool loaded);

  settings::AddInList list_;
  std::vector<Creatable> creatable_;
  std::vector<Row> rows_;
};

}  // namespace qorvex::qt
