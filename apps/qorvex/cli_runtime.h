// The command line's user-interface services: pending-event processing that
// turns Ctrl-C into "Abbrechen" and shows the progress form on the progress
// line, and a message box that keeps its messages for the command.
#pragma once

#include <string>

#include "apps/qorvex/progress_line.h"
#include "platform/controls/runtime.h"

namespace qorvex {
class AnalysisDocument;
}

namespace qorvex::cli {

class CliEventPump : public EventPump {
 public:
  CliEventPump(AnalysisDocument& document, ProgressLine& progress)
      : document_(document), progress_(progress) {}
  void DoEvents() override;
  // Clears the progress line.
  void Finish() { progress_.Clear(); }

 private:
  AnalysisDocument& document_;
  ProgressLine& progress_;
};

}  // namespace qorvex::cli
