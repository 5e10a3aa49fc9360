// The file line of each code line of a module. The two go up together
// except where the loader hid lines (the header, attribute lines), so the
// map keeps only where a run of lines begins: a module of a million lines
// holds a handful of runs, not a number per line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qorvex {

class FileLineMap {
 public:
  // The file line of the next code line.
  void push_back(int64_t file_line) {
    ++size_;
    if (runs_.empty() ||
        file_line != runs_.back().file_line + (size_ - 1 - runs_.back().code_line)) {
      runs_.push_back({size_ - 1, file_line});
    }
  }
  int64_t size() const { return size_; }
  // The file line of code line `line` (1-based); 0 for a line it has none for.
  int64_t Of(int64_t line) const {
    if (line < 1 || line > size_) return 0;
    const int64_t index = line - 1;
    const auto behind =
        std::upper_bound(runs_.begin(), runs_.end(), index,
                         [](int64_t i, const Run& run) { return i < run.code_line; });
    const Run& run = *(behind - 1);
    return run.file_line + (index - run.code_line);
  }

 private:
  struct Run {
    int64_t code_line;  // 0-based index of the run's first code line
    int64_t file_line;  // its file line
  };
  std::vector<Run> runs_;
  int64_t size_ = 0;
};

}  // namespace qorvex
