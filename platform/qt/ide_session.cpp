#include "platform/qt/ide_session.h"

namespace qorvex::qt {

IdeSession::IdeSession(HostWindowOptions options)
    : settings_(settings::IniSettingsStore::ForCurrentUser()) {
  options.document_views = [this](UserDocument& document, QWidget* parent) -> QWidget* {
    auto* doc = dynamic_cast<QorvexDoc*>(&document);
    return doc != nullptr ? new QorvexDocView(*doc, runtime_.Windows(), parent) : nullptr;
  };
  window_ = std::make_unique<HostWindow>(std::move(options));
  connection_ = std::make_unique<AddInConnection>(*window_, runtime_.Runtime(), settings_);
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
  return connect != nullptr ? connect->DocInstance.get() : nullptr;
}

QorvexDocView* IdeSession::DocumentView() const {
  QDockWidget* dock = window_->ToolWindows().DockOf(kToolWindowPositionKey);
  return dock != nullptr ? dynamic_cast<QorvexDocView*>(dock->widget()) : nullptr;
}

}  // namespace qorvex::qt
