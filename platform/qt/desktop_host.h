// The host services of the desktop host, handed to the object model: code
// panes from the code windows, and the tool windows, command bars and
// events of the main window. The main window detaches it when it goes, so
// that objects of the model that outlive the window find no host instead
// of a dangling one.
#pragma once

#include "platform/qt/code_windows.h"
#include "platform/qt/command_bars.h"
#include "platform/qt/tool_windows.h"
#include "source/host_services.h"

namespace qorvex::qt {

class DesktopHost : public HostServices {
 public:
  struct Parts {
    CodeWindows* code_windows = nullptr;
    DockToolWindows* tool_windows = nullptr;
    MenuCommandBars* command_bars = nullptr;
    MenuEvents* events = nullptr;
  };
  explicit DesktopHost(Parts parts) : parts_(parts) {}
  void Detach() { parts_ = {}; }

  std::shared_ptr<qorvex::CodePane> CodePaneFor(VBComponent& component) override {
    return parts_.code_windows ? parts_.code_windows->PaneFor(component) : nullptr;
  }
  qorvex::Windows* Windows() override { return parts_.tool_windows; }
  qorvex::CommandBars* CommandBars() override { return parts_.command_bars; }
  qorvex::Events* Events() override { return parts_.events; }

 private:
  Parts parts_;
};

}  // namespace qorvex::qt
