// Ctrl-C and the progress form during a run.
#include "apps/qorvex/cli_runtime.h"

#include "platform/system/interrupt.h"
#include "metrics/analysis_document.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// "Schritt 2 von 2  1234 / 5000  24%": the step, done and total, and the
// share done once there is a total.
std::string ProgressText(FrmAnalyse& form) {
  const auto value = static_cast<int64_t>(form.ProgressBar1.Value());
  const auto max = static_cast<int64_t>(form.ProgressBar1.Max());
  std::string text = ToUtf8(form.LabelProgressBar1.Caption()) + "  " + std::to_string(value) +
                     " / " + std::to_string(max);
  if (max > 0) text += "  " + std::to_string(value * 100 / max) + "%";
  return text;
}

}  // namespace

void CliEventPump::DoEvents() {
  FrmAnalyse* form = document_.ProgressForm();
  if (form == nullptr) return;
  if (system::InterruptRequested()) form->C_Abbrechen.Press();
  if (progress_.Due()) progress_.Draw(ProgressText(*form));
}

}  // namespace qorvex::cli
