// The SIGINT handler notes the press and gives the next one the default action.
#include "platform/system/interrupt.h"

#include <csignal>

namespace qorvex::system {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace

void InstallInterruptHandler() { std::signal(SIGINT, OnInterrupt); }

bool InterruptRequested() { return interrupted != 0; }

}  // namespace qorvex::system
