// Binary streams, and a console switched to UTF-8 and terminal sequences.
#include "platform/system/standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace qorvex::system {
namespace {

// 0 stands for "not switched", which no real code page uses, so RestoreConsole then leaves the
// code page alone.
UINT console_output_code_page = 0;
DWORD error_console_mode = 0;
// A flag of its own, since 0 is a possible console mode and could not mark an unchanged one.
bool error_mode_changed = false;

void RestoreConsole() {
  if (console_output_code_page != 0) SetConsoleOutputCP(console_output_code_page);
  if (error_mode_changed) SetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), error_console_mode);
}

}  // namespace

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const UINT code_page = GetConsoleOutputCP();
  // A console on 437 is switched and 437 kept for the exit; one already on UTF-8, or no console at
  // all (0), is left as it is.
  if (code_page != 0 && code_page != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
    console_output_code_page = code_page;
  }
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  // GetConsoleMode fails when standard error is a file or a pipe, so only a console is touched,
  // and its other mode bits stay set.
  if (GetConsoleMode(error, &mode) && (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0 &&
      SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    error_console_mode = mode;
    error_mode_changed = true;
  }
  if (console_output_code_page != 0 || error_mode_changed) std::atexit(RestoreConsole);
}

}  // namespace qorvex::system
