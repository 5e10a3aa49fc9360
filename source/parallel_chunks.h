// Work split into chunks that up to N threads take in turn, the calling
// thread among them: for work whose chunks each write only what they own,
// so that the order in which they run makes no difference.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace qorvex {

// Calls f(begin, end, worker) for consecutive chunks of [0, count) of at
// most `chunk` items each, on up to `threads` threads (worker 0 is the
// calling thread). The first exception any call throws is thrown here once
// every thread has stopped taking chunks.
template <typename F>
void ForEachChunk(int64_t threads, size_t count, size_t chunk, F&& f) {
  chunk = std::max<size_t>(chunk, 1);
  const size_t chunks = (count + chunk - 1) / chunk;
  const auto workers = static_cast<size_t>(std::clamp<int64_t>(threads, 1, 1024));
  if (workers == 1 || chunks < 2) {
    for (size_t begin = 0; begin < count; begin += chunk)
      f(begin, std::min(count, begin + chunk), size_t{0});
    return;
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex error_mutex;
  auto work = [&](size_t worker) {
    try {
      for (size_t k = next++; k < chunks && !failed.load(); k = next++) {
        const size_t begin = k * chunk;
        f(begin, std::min(count, begin + chunk), worker);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(error_mutex);
      if (!error) error = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(std::min(workers, chunks) - 1);
  try {
    for (size_t w = 1; w < std::min(workers, chunks); ++w) pool.emplace_back(work, w);
  } catch (const std::system_error&) {
    // Fewer threads than asked for: those started, and this one, do it all.
  }
  work(0);
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);
}

// The number of workers ForEachChunk may pass: worker < this.
inline size_t ChunkWorkers(int64_t threads) {
  return static_cast<size_t>(std::clamp<int64_t>(threads, 1, 1024));
}

}  // namespace qorvex
