#include "platform/qt/ide_session.h"

#include <QEvent>

namespace qorvex::qt {
namespace {

// Closing the main window while a run is in progress presses the run's
// "Abbrechen": the host quits once the run has returned, which it then does
// at its next poll instead of at its end.
class StopRunOnClose : public QObject {
 public:
  // The window owns the filter as its parent.
  StopRunOnClose(const IdeSession& session, QObject* window) : QObject(window), session_(session) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    QorvexDoc* doc = session_.Document();
    // A progress form exists only during a run; without one the close goes on unchanged.
    if (doc != nullptr && doc->ProgressForm() != nullptr) doc->ProgressForm()->C_Abbrechen.Press();
    // The event is not consumed, so the window still closes and saves its layout.
    return false;
  }

 private:
  const IdeSession& session_;
};

}  // namespace

IdeSession::IdeSession(HostWindowOptions options)
    : settings_(settings::IniSettingsStore::ForCurrentUser()) {
  options.document_views = [this](UserDocument& document, QWidget* parent) -> QWidget* {
    auto* doc = dynamic_cast<QorvexDoc*>(&document);
    return doc != nullptr ? new QorvexDocView(*doc, runtime_.Windows(), parent) : nullptr;
  };
  window_ = std::make_unique<HostWindow>(std::move(options));
  connection_ = std::make_unique<AddInConnection>(*window_, runtime_.Runtime(), settings_);
  window_->installEventFilter(new StopRunOnClose(*this, window_.get()));
}

IdeSession::~IdeSession() { Quit(); }

void IdeSession::Start(const std::vector<std::string>& inputs) {
  connection_->Connect(kConnectStartup);
  window_->OpenProjects(inputs);
  window_->show();
  connection_->StartupComplete();
}

void IdeSession::Quit() { connection_->Disconnect(kRemoveHostShutdown); }

QorvexDoc* IdeSession::Document() const {
  qorvex::Connect* connect = connection_->Instance();
  // Null while the add-in is not connected.
  return connect != nullptr ? connect->DocInstance.get() : nullptr;
}

QorvexDocView* IdeSession::DocumentView() const {
  QDockWidget* dock = window_->ToolWindows().DockOf(kToolWindowPositionKey);
  return dock != nullptr ? dynamic_cast<QorvexDocView*>(dock->widget()) : nullptr;
}

}  // namespace qorvex::qt
