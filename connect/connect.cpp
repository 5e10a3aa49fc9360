// Connecting and disconnecting the add-in, the start-up notice and the menu
// entry's click.
#include "connect/connect.h"

#include <exception>

#include "source/product.h"
#include "source/utf.h"

namespace qorvex {
namespace {

constexpr char16_t kSettingsSection[] = u"Settings";
constexpr char16_t kDisplayOnConnect[] = u"DisplayOnConnect";

}  // namespace

Connect::Connect(UiRuntime& runtime, SettingsStore& settings)
    : runtime_(runtime), settings_(settings) {
  Class_Initialize();
}

void Connect::Class_Initialize() { ToolWindow = nullptr; }

void Connect::SetMenuHandler(std::shared_ptr<CommandBarEvents> events) {
  menu_click_.Disconnect();
  menu_handler_ = std::move(events);
  if (menu_handler_ == nullptr) return;
  menu_click_ = menu_handler_->ConnectClick(
      [this](CommandBarControl& control, VbBool& handled, VbBool& cancel_default) {
        MenuHandler_Click(control, handled, cancel_default);
      });
}

void Connect::IDTExtensibility_OnConnection(std::shared_ptr<VBE> VBInst, int32_t ConnectMode,
                                            AddIn& AddInInst, std::vector<std::any>&) {
  try {
    if (VBInst == nullptr) throw ObjectModelError("object variable not set");
    std::shared_ptr<UserDocument> document;
    ToolWindow = VBInst->Windows().CreateToolWindow(AddInInst, kToolWindowProgId, kProductTitle,
                                                    kToolWindowPositionKey, document);
    DocInstance = std::dynamic_pointer_cast<QorvexDoc>(document);
    if (DocInstance == nullptr) {
      throw HostError(document == nullptr ? "object variable not set" : "type mismatch");
    }
    DocInstance->InitDoc(VBInst, this);
    // Loaded during the environment's start-up, the start-up notice decides.
    if (ConnectMode == kConnectAfterStartup) ShowWhenDisplayOnConnect();

    const std::shared_ptr<CommandBar> view = VBInst->CommandBars().Item(u"View");
    if (view == nullptr) {
      runtime_.messages->Show(u"AddToAddInCommandBar error", kVbOkOnly, kApplicationTitle);
      return;
    }
    MenuEntry = view->Controls().Add(kControlButton);
    MenuEntry->SetCaption(kProductTitle);
    SetMenuHandler(VBInst->Events().CommandBarEvents(*MenuEntry));
  } catch (const std::exception& e) {
    // The environment sees a completed connection with what was set up.
    runtime_.messages->Show(FromUtf8(e.what()), kVbOkOnly, kApplicationTitle);
  }
}

void Connect::IDTExtensibility_OnDisconnection(int32_t, std::vector<std::any>&) {
  if (MenuEntry != nullptr) {
    MenuEntry->Delete();
    MenuEntry = nullptr;
    SetMenuHandler(nullptr);
  }
  // The visibility is read while the window is open. A failed write still
  // lets the document go and closes the window, so that the add-in is
  // disconnected completely; then the failure is the call's.
  std::exception_ptr failed_write;
  if (ToolWindow != nullptr) {
    try {
      settings_.SaveSetting(kApplicationTitle, kSettingsSection, kDisplayOnConnect,
                            ToolWindow->Visible() ? u"1" : u"0");
    } catch (...) {
      failed_write = std::current_exception();
    }
  }
  DocInstance = nullptr;
  if (ToolWindow != nullptr) {
    ToolWindow->Close();
    ToolWindow = nullptr;
  }
  if (failed_write) std::rethrow_exception(failed_write);
}

void Connect::IDTExtensibility_OnStartupComplete(std::vector<std::any>&) {
  if (ToolWindow != nullptr) ShowWhenDisplayOnConnect();
}

void Connect::IDTExtensibility_OnAddInsUpdate(std::vector<std::any>&) {}

void Connect::MenuHandler_Click(CommandBarControl&, VbBool&, VbBool&) {
  if (ToolWindow == nullptr) return;
  ToolWindow->SetVisible(true);
  ToolWindow->SetFocus();
}

void Connect::ShowWhenDisplayOnConnect() {
  // Only exactly "1" shows it; a missing value counts as "1".
  if (settings_.GetSetting(kApplicationTitle, kSettingsSection, kDisplayOnConnect, u"1") == u"1") {
    ToolWindow->SetVisible(true);
  }
}

}  // namespace qorvex
