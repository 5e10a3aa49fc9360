// The console's Ctrl-C reaches the command's handler: the first press is
// noted and the command goes on (to end as cancelled), the second ends it
// with status 130. The presses are real console events, in a console of the
// probe's own (Wine gives one to a process made with CREATE_NEW_CONSOLE).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system/argument_quoting.h"
#include "platform/system/wide_text.h"

namespace qorvex::system {
namespace {

DWORD RunProbe(int presses) {
  const std::wstring program = NativePath(QORVEX_INTERRUPT_PROBE);
  std::wstring command_line = QuotedArgument(program) + L" " + std::to_wstring(presses);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                      nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start the probe: " << ErrorText(GetLastError());
    return 0;
  }
  CloseHandle(process.hThread);
  DWORD status = 0;
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  return status;
}

TEST(InterruptTest, FirstCtrlCIsNotedTheSecondEndsTheProcessWith130) {
  EXPECT_EQ(RunProbe(1), 0u);
  EXPECT_EQ(RunProbe(2), 130u);
}

}  // namespace
}  // namespace qorvex::system
