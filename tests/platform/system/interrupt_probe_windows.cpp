// Presses Ctrl-C on its own console as often as its argument says, with
// the command's handler installed; run by interrupt_windows_test.cpp in a
// console of its own. Exit status: 0 when each press was noted and the
// process goes on, 130 when the handler ended it (the second press), 1 when
// a press was not noted, 2 when the console would not send one.
#include <windows.h>

#include <cstdlib>

#include "platform/system/interrupt.h"

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : 1;
  qorvex::system::InstallInterruptHandler();
  for (int k = 0; k < presses; ++k) {
    if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) return 2;
    // The handler runs on a thread the system starts for it.
    for (int wait = 0; wait < 500 && !qorvex::system::InterruptRequested(); ++wait) Sleep(10);
    if (!qorvex::system::InterruptRequested()) return 1;
  }
  // A second press's handler may still be on its way to ending the process.
  Sleep(2000);
  return 0;
}
