/*
 * Connects the add-in to the host window and takes it off again, driven by a checkable entry in
 * the add-ins menu. Connect creates the add-in's object and reports the connection to it;
 * Disconnect gives that object up after telling it why. ShowState brings the entry in line with
 * connect_ after such changes.
 */
#include "platform/qt/addin_connection.h"

#include <QMenu>
#include <QSignalBlocker>
#include <any>
#include <vector>

#include "connect/class_registration.h"
#include "source/product.h"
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
    : host_(host),
      runtime_(runtime),
      settings_(settings),
      addin_(std::make_unique<ListedAddIn>()),
      entry_(host.AddInsMenu().addAction(QString::fromUtf16(kProductTitle))) {
  RegisterClasses(host_.Classes(), runtime_);
  entry_->setCheckable(true);
  QObject::connect(entry_, &QAction::triggered, entry_, [this](bool checked) { Toggle(checked); });
  // A run can begin or end without passing through this class, so the entry is brought up to date
  // as the menu opens.
  QObject::connect(&host_.AddInsMenu(), &QMenu::aboutToShow, entry_, [this] { ShowState(); });
}

AddInConnection::~AddInConnection() {
  if (Connected()) Disconnect(kRemoveHostShutdown);
  delete entry_;  // its handlers reach this object
}

void AddInConnection::Connect(int32_t mode) {
  if (Connected()) return;
  connect_ = std::make_unique<qorvex::Connect>(runtime_, settings_);
  std::vector<std::any> custom;
  connect_->IDTExtensibility_OnConnection(host_.Environment(), mode, *addin_, custom);
  ShowState();
}

void AddInConnection::StartupComplete() {
  if (!Connected()) return;
  std::vector<std::any> custom;
  connect_->IDTExtensibility_OnStartupComplete(custom);
}

// Returns false only when the add-in's handler throws a std::exception; with nothing connected
// there is nothing to do, which counts as success.
bool AddInConnection::Disconnect(int32_t remove_mode) {
  if (!Connected()) return true;
  // Taken out of the member first, so that Running() is already false during the handler; the
  // object is destroyed on return, even after a failure.
  const std::unique_ptr<qorvex::Connect> leaving = std::move(connect_);
  ShowState();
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

bool AddInConnection::Running() const {
  return connect_ != nullptr && connect_->DocInstance != nullptr &&
         connect_->DocInstance->Running();
}

// The click has already flipped the check mark. During a run the request is dropped, and ShowState
// sets the mark back.
void AddInConnection::Toggle(bool connect) {
  if (!Running()) {
    if (connect) {
      Connect(kConnectAfterStartup);
    } else {
      Disconnect(kRemoveUserClosed);
    }
  }
  ShowState();
}

void AddInConnection::ShowState() {
  const QSignalBlocker quiet(entry_);
  entry_->setChecked(Connected());
  entry_->setEnabled(!Running());
}

}  // namespace qorvex::qt
