// The terminal's width from TIOCGWINSZ, read again after each SIGWINCH.
#include "apps/qorvex/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "report/text/display_width.h"

namespace qorvex::cli {
namespace {

volatile std::sig_atomic_t resized = 1;  // the width is read on the first draw

void OnResize(int) { resized = 1; }

size_t TerminalColumns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view CutProgressText(std::string_view text, size_t width) {
  std::string_view fits = CutToWidth(text, width);
  if (fits.size() < text.size() && IsDigit(text[fits.size()])) {
    while (!fits.empty() && IsDigit(fits.back())) fits.remove_suffix(1);
  }
  return fits;
}

ProgressLine::ProgressLine(bool wanted) : visible_(wanted && isatty(STDERR_FILENO) != 0) {
  if (!visible_) return;
  struct sigaction action {};
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;  // reads and writes in progress go on
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
}

bool ProgressLine::Due() {
  if (!visible_) return false;
  // A few redraws a second are plenty for a person and cost nothing.
  const auto now = std::chrono::steady_clock::now();
  if (resized == 0 && now - last_draw_ < std::chrono::milliseconds(100)) return false;
  last_draw_ = now;
  return true;
}

void ProgressLine::Draw(std::string_view text) {
  if (resized != 0) {
    resized = 0;
    columns_ = TerminalColumns();
  }
  // The last columns stay free: a terminal that wraps on reaching the last
  // one would start a new line at every redraw, and the echo of Ctrl-C
  // ("^C") is to land on this line, to be cleared with it.
  const std::string_view fits = CutProgressText(text, columns_ > 3 ? columns_ - 3 : 0);
  std::fprintf(stderr, "\r%.*s\033[K", static_cast<int>(fits.size()), fits.data());
  std::fflush(stderr);
  drawn_ = true;
}

void ProgressLine::Clear() {
  if (drawn_) {
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  }
  drawn_ = false;
}

}  // namespace qorvex::cli
