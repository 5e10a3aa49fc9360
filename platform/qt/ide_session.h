// The desktop host with Qorvex in it: the main window standing in for the
// environment, the runtime the add-in's documents run on, the per-user
// settings in the user's configuration folder, and the add-in's
// connection, made at start-up as the environment makes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/addin_connection.h"
#include "platform/qt/desktop_runtime.h"
#include "platform/qt/host_window.h"
#include "platform/qt/qorvex_doc_view.h"
#include "platform/settings/settings_store.h"

namespace qorvex::qt {

class IdeSession {
 public:
  // `options.document_views` is the session's own.
  explicit IdeSession(HostWindowOptions options = {});
  ~IdeSession();
  IdeSession(const IdeSession&) = delete;
  IdeSession& operator=(const IdeSession&) = delete;

  // Loads the add-in during start-up, opens the inputs, shows the window,
  // then gives the start-up notice.
  void Start(const std::vector<std::string>& inputs);
  // Unloads the add-in as the host shuts down.
  void Quit();

  HostWindow& Window() const { return *window_; }
  DesktopRuntime& Runtime() { return runtime_; }
  AddInConnection& Connection() const { return *connection_; }
  SettingsStore& Settings() { return settings_; }
  // The connected add-in's document and its view; null while unloaded.
  QorvexDoc* Document() const;
  QorvexDocView* DocumentView() const;

 private:
  DesktopRuntime runtime_;
  settings::IniSettingsStore settings_;
  std::unique_ptr<HostWindow> window_;
  std::unique_ptr<AddInConnection> connection_;
};

}  // namespace qorvex::qt
