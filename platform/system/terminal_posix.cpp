// The terminal's width from TIOCGWINSZ, read again after each SIGWINCH.
#include "platform/system/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

namespace qorvex::system {
namespace {

volatile std::sig_atomic_t resized = 1;  // the width is read on the first draw

void OnResize(int) { resized = 1; }

}  // namespace

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

size_t StandardErrorColumns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

void WatchTerminalSize() {
  struct sigaction action {};
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;  // reads and writes in progress go on
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
}

bool TerminalResized() {
  if (resized == 0) return false;
  resized = 0;
  return true;
}

}  // namespace qorvex::system
