// The desktop host with Qorvex in it: the main window standing in for the
// environment, the runtime the add-in's documents run on, the per-user
// settings in the user's configuration folder, Qorvex's connection, and the
// add-in manager over the user's add-in list, which connects the add-ins
// at start-up as the environment does and offers "Add-In-Manager …" in the
// "Add-Ins" menu. Qorvex's views of the last run ("Kopplung", "Verteilung",
// "Modulkarte") are docks of the main window beside its tool window.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/addin/addin_connection.h"
#include "platform/qt/addin/addin_manager.h"
#include "platform/qt/addin/addin_manager_dialog.h"
#include "platform/qt/addin/qorvex_doc_view.h"
#include "platform/qt/addin/result_views.h"
#include "platform/qt/desktop_runtime.h"
#include "platform/qt/host_window.h"
#include "platform/settings/settings_store.h"

namespace qorvex::qt {

class IdeSession {
 public:
  // `options.document_views` is the session's own; `limits` reads the
  // limits the histogram draws in (none without it).
  explicit IdeSession(HostWindowOptions options = {}, ProcedureLimitsReader limits = {});
  ~IdeSession();
  IdeSession(const IdeSession&) = delete;
  IdeSession& operator=(const IdeSession&) = delete;

  // Reads the add-in list and loads the add-ins it names for start-up,
  // opens the inputs, shows the window, then gives the start-up notice. A
  // list that cannot be read is shown in a message box and counts as empty.
  void Start(const std::vector<std::string>& inputs);
  // Unloads the add-ins as the host shuts down; a failed write of the list
  // is shown in a message box.
  void Quit();

  // Opens the add-in manager's dialog (window-modal; the call returns at
  // once) and returns it.
  AddInManagerDialog& OpenAddInManager();

  HostWindow& Window() const { return *window_; }
  DesktopRuntime& Runtime() { return runtime_; }
  AddInConnection& Connection() const { return *connection_; }
  AddInManager& Manager() const { return *manager_; }
  SettingsStore& Settings() { return settings_; }
  // The connected add-in's document and its view; null while unloaded.
  QorvexDoc* Document() const;
  QorvexDocView* DocumentView() const;
  ResultViews& Views() const { return *views_; }

 private:
  DesktopRuntime runtime_;
  settings::IniSettingsStore settings_;
  std::unique_ptr<HostWindow> window_;
  ResultViews* views_ = nullptr;  // the window's
  std::unique_ptr<AddInConnection> connection_;
  std::unique_ptr<AddInManager> manager_;
  QPointer<AddInManagerDialog> manager_dialog_;
};

}  // namespace qorvex::qt
