// The command line's user-interface services: pending-event processing that
// turns Ctrl-C into "Abbrechen" and draws the progress form as one line on a
// terminal, and a message box that keeps its messages for the command.
#pragma once

#include <chrono>
#include <string>

#include "platform/controls/runtime.h"

namespace qorvex {
class AnalysisDocument;
}

namespace qorvex::cli {

// Installs the Ctrl-C handler: the first press asks the run to cancel, a
// second one ends the process at once.
void InstallInterruptHandler();
bool InterruptRequested();

class CliEventPump : public EventPump {
 public:
  CliEventPump(AnalysisDocument& document, bool show_progress)
      : document_(document), show_progress_(show_progress) {}
  void DoEvents() override;
  // Clears the progress line.
  void Finish();

 private:
  void DrawProgress();
  AnalysisDocument& document_;
  bool show_progress_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point last_draw_{};
};

}  // namespace qorvex::cli
