// Qorvex connected to the desktop host as the environment connects an
// add-in: its classes registered on the host's runtime, Connect created
// through that registration, loaded and unloaded through its connection
// interface. A failed disconnection is
// shown in a message box. The add-in manager decides when.
#pragma once

#include <QKeySequence>
#include <memory>

#include "connect/connect.h"
#include "platform/qt/host_window.h"

namespace qorvex::qt {

// The shortcut of Qorvex's entry in the "View" menu.
inline const QKeySequence kToolWindowShortcut{Qt::CTRL | Qt::SHIFT | Qt::Key_A};

class AddInConnection {
 public:
  // All of them must outlive this object.
  AddInConnection(HostWindow& host, UiRuntime& runtime, SettingsStore& settings);
  ~AddInConnection();
  AddInConnection(const AddInConnection&) = delete;
  AddInConnection& operator=(const AddInConnection&) = delete;

  // Loads the add-in with that connect mode, and gives its "View" menu
  // entry kToolWindowShortcut; nothing when it is loaded. A class that
  // cannot be created is shown in a message box, and nothing is loaded.
  void Connect(int32_t mode);
  // The environment's start-up notice; nothing when it is not loaded.
  void StartupComplete();
  // Unloads it; false, after the failure was shown, when the disconnection
  // failed (the add-in is unloaded all the same). While it is busy it stays
  // loaded, and the answer is false.
  bool Disconnect(int32_t remove_mode);

  bool Connected() const { return connect_ != nullptr; }
  // While a run is in progress its document must stay: it cannot be
  // unloaded then.
  bool Busy() const;
  qorvex::Connect* Instance() const { return connect_.get(); }

 private:
  HostWindow& host_;
  UiRuntime& runtime_;
  SettingsStore& settings_;
  std::unique_ptr<AddIn> addin_;
  std::shared_ptr<qorvex::Connect> connect_;
};

}  // namespace qorvex::qt
