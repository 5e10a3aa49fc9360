// Connecting and disconnecting the add-in as the environment does.
#include "apps/qorvex/analysis_session.h"

#include "apps/qorvex/cli_common.h"
#include "connect/class_registration.h"
#include "source/utf.h"

namespace qorvex::cli {

AnalysisSession::AnalysisSession() : host_(std::make_shared<headless::HeadlessHost>(classes_)) {
  RegisterClasses(classes_, runtime_, settings_);
  runtime_.messages = &messages_;
  // As the environment loads an add-in: through its class's registration.
  connect_ = classes_.Create<qorvex::Connect>(kConnectProgId);
}

AnalysisSession::~AnalysisSession() {
  if (!connect_->DocInstance) return;
  std::vector<std::any> custom;
  connect_->IDTExtensibility_OnDisconnection(kRemoveHostShutdown, custom);
  // The tool window holds the document, which holds the environment, which
  // holds the host: closing the windows ends that cycle.
  host_->Windows()->CloseAll();
}

QorvexDoc* AnalysisSession::Connect(const std::shared_ptr<VBE>& vbe, ProgressLine& progress) {
  vbe->SetHost(host_);
  std::vector<std::any> custom;
  connect_->IDTExtensibility_OnConnection(vbe, kConnectCommandLine, addin_, custom);
  if (!connect_->DocInstance) {
    std::string why;
    for (const auto& m : messages_.messages) why += (why.empty() ? "" : "; ") + ToUtf8(m.text);
    PrintError("the add-in could not be connected: " + why);
    return nullptr;
  }
  pump_.emplace(*connect_->DocInstance, progress);
  runtime_.events = &*pump_;
  return connect_->DocInstance.get();
}

void AnalysisSession::WaitForReleases() {
  if (connect_ && connect_->DocInstance) connect_->DocInstance->WaitForReleases();
}

void LeaveToExit(std::unique_ptr<AnalysisSession> session) {
  session->WaitForReleases();
  static auto* const kept = new std::vector<std::unique_ptr<AnalysisSession>>;
  kept->push_back(std::move(session));
}

}  // namespace qorvex::cli
