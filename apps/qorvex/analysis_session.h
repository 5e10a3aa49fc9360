// What a measurement runs in: a headless host through which the add-in is
// connected to the environment as the environment would connect it, the
// tool window's document that connection creates, and the user-interface
// services it runs on.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "apps/qorvex/cli_runtime.h"
#include "apps/qorvex/progress_line.h"
#include "connect/connect.h"
#include "platform/headless/headless_host.h"
#include "platform/settings/memory_settings_store.h"
#include "ui/qorvex_doc.h"

namespace qorvex::cli {

class AnalysisSession {
 public:
  AnalysisSession();
  ~AnalysisSession();
  AnalysisSession(const AnalysisSession&) = delete;
  AnalysisSession& operator=(const AnalysisSession&) = delete;

  // Connects the add-in to `vbe`; its document, or null after printing why
  // not. The run's progress goes to `progress`.
  QorvexDoc* Connect(const std::shared_ptr<VBE>& vbe, ProgressLine& progress);
  // Clears the progress line after a run.
  void FinishRun() { pump_->Finish(); }
  // Returns once the document's memory still being freed on other threads
  // is freed.
  void WaitForReleases();
  // Pending events go to `pump` instead of the progress line from now on.
  void UseEventPump(EventPump& pump) { runtime_.events = &pump; }

 private:
  UiRuntime runtime_;
  RecordingMessageBox messages_;
  ClassRegistry classes_;
  std::shared_ptr<headless::HeadlessHost> host_;
  settings::MemorySettingsStore settings_;  // a command never writes the user's settings
  headless::HeadlessAddIn addin_{kConnectProgId};
  std::shared_ptr<qorvex::Connect> connect_;  // made through the class registration
  std::optional<CliEventPump> pump_;
};

// Keeps the session reachable until the process ends, never destroyed: the
// objects of a million-line project take longer to destroy one by one than
// the rest of the exit, and the operating system takes the memory back whole.
void LeaveToExit(std::unique_ptr<AnalysisSession> session);

}  // namespace qorvex::cli
