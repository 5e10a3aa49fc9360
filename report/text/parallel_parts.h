// A printout's parts made on several threads and written in their order: a
// batch of parts at a time, so that only a batch's text is held beside the
// sink's. What makes a part reads shared data only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "report/text/text_sink.h"

namespace qorvex::cli {

// Writes parts 0..count-1 into `sink` in order; `make(k, out)` appends part
// k to `out`. With `threads` of 1 (or few parts) all on this thread.
template <class Make>
void WriteParts(size_t count, int threads, TextSink& sink, const Make& make) {
  constexpr size_t kPartsPerThread = 4;
  if (threads <= 1 || count < 2 * kPartsPerThread) {
    for (size_t k = 0; k < count; ++k) {
      make(k, sink.Text());
      sink.Written();
    }
    return;
  }
  const auto workers = static_cast<size_t>(threads);
  std::vector<std::string> made(workers * kPartsPerThread);
  for (size_t begin = 0; begin < count; begin += made.size()) {
    const size_t batch = std::min(made.size(), count - begin);
    std::vector<std::exception_ptr> failed(workers);
    std::vector<std::thread> running;
    for (size_t t = 0; t < workers && t < batch; ++t) {
      running.emplace_back([&, t] {
        try {
          for (size_t p = t; p < batch; p += workers) {
            made[p].clear();
            make(begin + p, made[p]);
          }
        } catch (...) {
          failed[t] = std::current_exception();
        }
      });
    }
    for (std::thread& thread : running) thread.join();
    for (const std::exception_ptr& failure : failed) {
      if (failure) std::rethrow_exception(failure);
    }
    for (size_t p = 0; p < batch; ++p) sink.Pass(made[p]);
  }
}

}  // namespace qorvex::cli
