// One line of progress on standard error while it is a terminal: cut to the
// terminal's width so that it never wraps, redrawn in place a few times a
// second, and at once when the terminal's width changes (SIGWINCH).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace qorvex::cli {

// The beginning of `text` that fits in `width` columns, a number cut in
// the middle left out whole: "681950 / 6" would read as a total of 6.
std::string_view CutProgressText(std::string_view text, size_t width);

class ProgressLine {
 public:
  // Draws nothing unless `wanted` and standard error is a terminal.
  explicit ProgressLine(bool wanted);
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Whether a redraw is due: the line is visible and was last drawn a
  // moment ago, or the terminal's width changed since. Cheap enough to ask
  // at every poll, so that the text is only made when it is drawn.
  bool Due();
  void Draw(std::string_view text);
  // Removes the line, so that what follows starts on a clean line.
  void Clear();

 private:
  bool visible_;
  bool drawn_ = false;
  size_t columns_ = 80;
  std::chrono::steady_clock::time_point last_draw_{};
};

}  // namespace qorvex::cli
