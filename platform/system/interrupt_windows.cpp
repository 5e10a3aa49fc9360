// The console's Ctrl-C handler notes the first press and ends the process
// with the second, with the status a shell gives a process ended by SIGINT.
#include "platform/system/interrupt.h"

#include <windows.h>

#include <atomic>

namespace qorvex::system {
namespace {

std::atomic<bool> interrupted{false};

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (interrupted.exchange(true)) ExitProcess(130);
  return TRUE;
}

}  // namespace

void InstallInterruptHandler() { SetConsoleCtrlHandler(OnControl, TRUE); }

bool InterruptRequested() { return interrupted.load(); }

void EndGroupOnInterrupt(int) {}

}  // namespace qorvex::system
