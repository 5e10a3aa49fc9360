// The SIGINT handler notes the press and gives the next one the default action.
#include "apps/qorvex/interrupt.h"

#include <signal.h>

#include <csignal>

namespace qorvex::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t child_group = 0;

void EndChildGroup() {
  if (child_group > 0) kill(-static_cast<pid_t>(child_group), SIGKILL);
}

void OnInterrupt(int) {
  interrupted = 1;
  EndChildGroup();
  std::signal(SIGINT, SIG_DFL);
}

// Ends the child's group, then the command as the signal would have.
void OnEndingSignal(int signal) {
  EndChildGroup();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGALRM};

}  // namespace

void InstallInterruptHandler() { std::signal(SIGINT, OnInterrupt); }

void EndGroupOnInterrupt(int group) {
  child_group = group;
  for (const int signal : kEndingSignals) std::signal(signal, group > 0 ? OnEndingSignal : SIG_DFL);
}

bool InterruptRequested() { return interrupted != 0; }

}  // namespace qorvex::cli
