// The console's width from its screen buffer. A console sends no signal
// when it is resized, so the width is compared twice a second at most.
#include "platform/system/terminal.h"

#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>

namespace qorvex::system {
namespace {

size_t seen_columns = 0;
std::chrono::steady_clock::time_point last_look{};

}  // namespace

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

size_t StandardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info)) return 80;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? static_cast<size_t>(columns) : 80;
}

void WatchTerminalSize() {}

bool TerminalResized() {
  const auto now = std::chrono::steady_clock::now();
  if (seen_columns != 0 && now - last_look < std::chrono::milliseconds(500)) return false;
  last_look = now;
  const size_t columns = StandardErrorColumns();
  const bool changed = columns != seen_columns;
  seen_columns = columns;
  return changed;
}

}  // namespace qorvex::system
