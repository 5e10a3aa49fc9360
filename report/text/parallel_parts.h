// A printout's parts made on several threads and written in their order.
// The threads run ahead of the writing by a window of parts at most, so that
// only the window's text is held beside the sink's. What makes a part reads
// shared data only.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "report/text/text_sink.h"

namespace qorvex::cli {

// Writes parts 0..count-1 into `sink` in order; `make(k, out)` appends part
// k to `out`. With `threads` of 1 (or few parts) all on this thread.
template <class Make>
void WriteParts(size_t count, int threads, TextSink& sink, const Make& make) {
  constexpr size_t kWindowPerThread = 8;
  if (threads <= 1 || count < 4) {
    for (size_t k = 0; k < count; ++k) {
      make(k, sink.Text());
      sink.Written();
    }
    return;
  }
  const size_t workers = std::min(static_cast<size_t>(threads), count);
  const size_t window = workers * kWindowPerThread;
  struct Slot {
    std::string text;
    bool done = false;
  };
  std::vector<Slot> slots(window);
  std::mutex mutex;
  std::condition_variable made_one, wrote_one;
  size_t next = 0;     // the next part to take
  size_t written = 0;  // parts written so far
  bool stop = false;   // a part failed, or the writing did
  std::exception_ptr failure;

  const auto work = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop && next < count) {
      const size_t k = next;
      if (k >= written + window) {  // the window is full: wait for the writing
        wrote_one.wait(lock);
        continue;
      }
      ++next;
      Slot& slot = slots[k % window];
      lock.unlock();
      std::string text;
      text.swap(slot.text);  // the slot's memory, reused
      text.clear();
      try {
        make(k, text);
      } catch (...) {
        lock.lock();
        if (!failure) failure = std::current_exception();
        stop = true;
        made_one.notify_all();
        wrote_one.notify_all();
        return;
      }
      lock.lock();
      slot.text.swap(text);
      slot.done = true;
      made_one.notify_all();
    }
  };
  std::vector<std::thread> running;
  for (size_t t = 0; t < workers; ++t) running.emplace_back(work);
  const auto finish = [&] {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stop = true;
    }
    wrote_one.notify_all();
    for (std::thread& thread : running) thread.join();
  };
  try {
    for (size_t k = 0; k < count; ++k) {
      Slot& slot = slots[k % window];
      {
        std::unique_lock<std::mutex> lock(mutex);
        made_one.wait(lock, [&] { return slot.done || stop; });
        if (!slot.done) break;  // a part failed
      }
      sink.Pass(slot.text);
      std::lock_guard<std::mutex> lock(mutex);
      slot.done = false;
      ++written;
      wrote_one.notify_all();
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace qorvex::cli
