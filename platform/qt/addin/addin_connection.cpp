#include "platform/qt/addin/addin_connection.h"

#include <any>
#include <vector>

#include "connect/class_registration.h"
#include "platform/qt/command_bars.h"
#include "source/utf.h"

namespace qorvex::qt {
namespace {

// The environment's object for the add-in.
class ListedAddIn : public AddIn {
 public:
  std::u16string ProgId() const override { return kConnectProgId; }
};

}  // namespace

AddInConnection::AddInConnection(HostWindow& host, UiRuntime& runtime, SettingsStore& settings)
    : host_(host), runtime_(runtime), settings_(settings), addin_(std::make_unique<ListedAddIn>()) {
  RegisterClasses(host_.Classes(), runtime_, settings_);
}

AddInConnection::~AddInConnection() {
  if (Connected()) Disconnect(kRemoveHostShutdown);
}

void AddInConnection::Connect(int32_t mode) {
  if (Connected()) return;
  // As the environment loads an add-in: an instance of the class its list
  // entry names, made by the class's registration.
  try {
    connect_ = host_.Classes().Create<qorvex::Connect>(addin_->ProgId());
  } catch (const HostError& error) {
    runtime_.messages->Show(FromUtf8(error.what()), kVbOkOnly, std::u16string());
    return;
  }
  std::vector<std::any> custom;
  connect_->IDTExtensibility_OnConnection(host_.Environment(), mode, *addin_, custom);
  // The menu entry brings the tool window up from the keyboard too.
  if (auto* entry = dynamic_cast<MenuCommandBarControl*>(connect_->MenuEntry.get())) {
    if (QAction* action = entry->Action()) action->setShortcut(kToolWindowShortcut);
  }
}

void AddInConnection::StartupComplete() {
  if (!Connected()) return;
  std::vector<std::any> custom;
  connect_->IDTExtensibility_OnStartupComplete(custom);
}

bool AddInConnection::Disconnect(int32_t remove_mode) {
  if (!Connected()) return true;
  // A run on the stack would be left with its document freed under it.
  if (Busy()) return false;
  const std::shared_ptr<qorvex::Connect> leaving = std::move(connect_);
  std::vector<std::any> custom;
  try {
    leaving->IDTExtensibility_OnDisconnection(remove_mode, custom);
  } catch (const std::exception& error) {
    // As the environment reports an add-in's failure: its description.
    runtime_.messages->Show(FromUtf8(error.what()), kVbOkOnly, std::u16string());
    return false;
  }
  return true;
}

bool AddInConnection::Busy() const {
  return connect_ != nullptr && connect_->DocInstance != nullptr &&
         connect_->DocInstance->Running();
}

}  // namespace qorvex::qt
