// The desktop host's main window, standing in for the environment: the root
// object `VBE` with this window attached as its host, a project explorer, code
// windows in an MDI area, the "Meldungen" list of load messages, the menus
// (the "View" command bar among them) and the add-ins' tool windows as
// dock widgets. Its layout, the tool windows' places included, is kept in
// the host's settings file from one start to the next.
#pragma once

#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/code_windows.h"
#include "platform/qt/command_bars.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/load_messages_view.h"
#include "platform/qt/project_explorer.h"
#include "platform/qt/tool_windows.h"
#include "platform/vbfiles/loader.h"
#include "source/host_services.h"
#include "source/object_model.h"

namespace qorvex::qt {

struct HostWindowOptions {
  LoadOptions load;                    // how project files are read
  QString settings_file;               // empty: HostSettingsFile()
  DocumentViewFactory document_views;  // views of tool-window documents; null: an empty widget
  // Whether the "Ansicht" menu is the command bar "View"; a host without
  // one shows how an add-in copes.
  bool view_bar = true;
};

class HostWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HostWindow(HostWindowOptions options = {}, QWidget* parent = nullptr);
  ~HostWindow() override;

  // The environment's root, with this window as its host.
  const std::shared_ptr<VBE>& Environment() const { return vbe_; }
  // The classes whose documents CreateToolWindow makes.
  ClassRegistry& Classes() { return classes_; }

  // Each goes through the environment's project collection, so its events
  // are raised; what loading reports goes to "Meldungen".
  void OpenProjects(const std::vector<std::string>& inputs);
  void AddProjects(const std::vector<std::string>& inputs);
  void RemoveProject(VBProject& project);
  void ReloadProject(VBProject& project);
  // Reads every open project again in that code page (for files that are
  // not UTF-8), which "Datei" → "Codepage" offers; nothing when it is the
  // current one.
  void SetEncoding(const std::string& name);
  const std::string& Encoding() const { return options_.load.encoding; }
  // Brings the component's code window to the front, with the focus.
  void ShowCode(VBComponent& component);

  ProjectExplorer& Explorer() const { return *explorer_; }
  LoadMessagesView& Messages() const { return *messages_; }
  QDockWidget& MessagesDock() const { return *messages_dock_; }
  QMdiArea& CodeArea() const { return *code_area_; }
  CodeWindows& Code() const { return *code_windows_; }
  DockToolWindows& ToolWindows() const { return *tool_windows_; }
  QMenu& ViewMenu() const { return *view_menu_; }
  // The "Add-Ins" menu, where the add-ins' connections are switched.
  QMenu& AddInsMenu() const { return *addins_menu_; }

  // Writes the window's layout to the settings file (also done on closing).
  void SaveLayout();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void RestoreLayout();
  void Report(const std::vector<LoadMessage>& messages);
  void UpdateActions();
  void UpdateTitle();
  QAction* AddMenuAction(QMenu* menu, const QString& caption, std::function<void()> run);
  // The files or the folder the user picks; none when cancelled. The
  // dialogs start in the folder last picked in either, kept in the
  // settings file from one start to the next.
  std::vector<std::string> AskForProjectFiles(const QString& title);
  std::vector<std::string> AskForFolder(const QString& title);
  QString LastFolder() const;
  void KeepLastFolder(const QString& folder);

  HostWindowOptions options_;
  ClassRegistry classes_;
  std::shared_ptr<VBE> vbe_ = std::make_shared<VBE>();

  QMdiArea* code_area_;
  ProjectExplorer* explorer_;
  QDockWidget* explorer_dock_;
  LoadMessagesView* messages_;
  QDockWidget* messages_dock_;
  QMenu* view_menu_ = nullptr;
  QMenu* addins_menu_ = nullptr;
  QAction* remove_action_ = nullptr;
  QAction* reload_action_ = nullptr;
  QAction* code_action_ = nullptr;

  std::unique_ptr<CodeWindows> code_windows_;
  std::unique_ptr<DockToolWindows> tool_windows_;
  MenuCommandBars command_bars_;
  MenuEvents events_;
  std::shared_ptr<DesktopHost> host_;
};

}  // namespace qorvex::qt
