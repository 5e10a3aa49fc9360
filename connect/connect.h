// Connect, the add-in class the environment loads and unloads through its
// add-in connection interface: it creates the tool window with QorvexDoc,
// shows it when it was visible at the last disconnection, and appends the
// menu entry that brings it up to the "View" menu.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/runtime.h"
#include "source/host_services.h"
#include "source/object_model.h"
#include "ui/qorvex_doc.h"

namespace qorvex {

// How the environment loads (ConnectMode) and unloads (RemoveMode) an add-in.
enum : int32_t {
  kConnectAfterStartup = 0,
  kConnectStartup = 1,
  kConnectExternal = 2,
  kConnectCommandLine = 3,
};
enum : int32_t { kRemoveHostShutdown = 0, kRemoveUserClosed = 1 };

// The add-in's class identifier in the environment's add-in list.
inline constexpr char16_t kConnectProgId[] = u"QorvexAddIn.Connect";
// The tool window's identity: its document class and the fixed key under
// which the environment keeps its docking place.
inline constexpr char16_t kToolWindowProgId[] = u"QorvexAddIn.QorvexDoc";
inline constexpr char16_t kToolWindowPositionKey[] = u"{BB72B022-0A66-4088-9E5D-7B83D7BBE458}";
// The application title: the settings are kept under it, and a message box
// shown without a title of its own carries it.
inline constexpr char16_t kApplicationTitle[] = u"QorvexAddIn";

class Connect {
 public:
  // Message boxes go through `runtime`, "DisplayOnConnect" through
  // `settings`; both must outlive this object.
  Connect(UiRuntime& runtime, SettingsStore& settings);
  Connect(const Connect&) = delete;
  Connect& operator=(const Connect&) = delete;

  void Class_Initialize();

  // The add-in connection interface. `custom` is neither read nor changed.
  // A failure while connecting is shown in a message box and ends the call
  // normally; the other calls skip the steps whose objects a connection
  // that ended early left missing, and let other failures pass.
  void IDTExtensibility_OnConnection(std::shared_ptr<VBE> VBInst, int32_t ConnectMode,
                                     AddIn& AddInInst, std::vector<std::any>& custom);
  // HostError when "DisplayOnConnect" cannot be stored; the menu entry is
  // deleted and the window closed all the same.
  void IDTExtensibility_OnDisconnection(int32_t RemoveMode, std::vector<std::any>& custom);
  void IDTExtensibility_OnStartupComplete(std::vector<std::any>& custom);
  void IDTExtensibility_OnAddInsUpdate(std::vector<std::any>& custom);

  // The menu entry's click.
  void MenuHandler_Click(CommandBarControl& control, VbBool& handled, VbBool& CancelDefault);

  // The click source of the menu entry; assigning one connects its clicks to
  // MenuHandler_Click and ends the connection to the previous one.
  const std::shared_ptr<CommandBarEvents>& MenuHandler() const { return menu_handler_; }
  void SetMenuHandler(std::shared_ptr<CommandBarEvents> events);

  std::shared_ptr<CommandBarControl> MenuEntry;
  std::shared_ptr<Window> ToolWindow;
  std::shared_ptr<QorvexDoc> DocInstance;

 private:
  void ShowWhenDisplayOnConnect();

  UiRuntime& runtime_;
  SettingsStore& settings_;
  std::shared_ptr<CommandBarEvents> menu_handler_;
  CommandBarEvents::Connection menu_click_;
};

}  // namespace qorvex
