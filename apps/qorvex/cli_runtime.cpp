// Ctrl-C and the progress line of the command line.
#include "apps/qorvex/cli_runtime.h"

#include <csignal>
#include <cstdio>

#include "metrics/analysis_document.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
  // The next Ctrl-C takes the default action and ends the process.
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace

void InstallInterruptHandler() { std::signal(SIGINT, OnInterrupt); }

bool InterruptRequested() { return interrupted != 0; }

void CliEventPump::DoEvents() {
  FrmAnalyse* form = document_.ProgressForm();
  if (form == nullptr) return;
  if (InterruptRequested()) form->C_Abbrechen.Press();
  if (show_progress_) {
    // A few redraws a second are plenty for a person and cost nothing.
    const auto now = std::chrono::steady_clock::now();
    if (now - last_draw_ >= std::chrono::milliseconds(100)) {
      last_draw_ = now;
      DrawProgress();
    }
  }
}

void CliEventPump::DrawProgress() {
  FrmAnalyse* form = document_.ProgressForm();
  const std::string caption = ToUtf8(form->LabelProgressBar1.Caption());
  std::fprintf(stderr, "\r%s  %.0f / %.0f\033[K", caption.c_str(),
               static_cast<double>(form->ProgressBar1.Value()),
               static_cast<double>(form->ProgressBar1.Max()));
  std::fflush(stderr);
  drawn_ = true;
}

void CliEventPump::Finish() {
  if (drawn_) {
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  }
  drawn_ = false;
}

}  // namespace qorvex::cli
