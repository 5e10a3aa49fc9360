// The UTF-16 command line, split by the system's rules for quotes and
// backslashes.
#include "platform/system/command_arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/system/wide_text.h"

namespace qorvex::system {

std::vector<std::string> CommandArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace qorvex::system
