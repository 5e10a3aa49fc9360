// operator new on a heap of each thread's own: blocks move between threads
// and are freed by another than the one that made them, also after it has
// ended, and the heaps of ended threads serve the threads started later.
#include "platform/system/thread_heaps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qorvex::system {
namespace {

TEST(ThreadHeapsTest, BlocksCrossThreadsAndEndedThreadsHeapsAreUsedAgain) {
  constexpr int kThreads = 8;
  std::vector<std::unique_ptr<std::string>> kept;  // made on threads that have ended
  for (int round = 0; round < 40; ++round) {
    std::vector<std::vector<std::unique_ptr<std::string>>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&made, t] {
        for (int k = 0; k < 2000; ++k) {
          made[t].push_back(std::make_unique<std::string>(64 + k % 200, static_cast<char>('a' + t)));
          if (k % 3 == 0) made[t].pop_back();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    // Freed here, on the main thread; one block of each kept for later.
    for (auto& blocks : made) {
      kept.push_back(std::move(blocks.back()));
      blocks.clear();
    }
  }
  for (size_t k = 0; k < kept.size(); ++k) {
    EXPECT_EQ(*kept[k], std::string(kept[k]->size(), static_cast<char>('a' + k % kThreads)));
  }
  kept.clear();
  // 40 rounds of 8 threads: no more heaps than threads ever ran at once
  // (this one among them).
  EXPECT_LE(ThreadHeapsMade(), kThreads + 1);
}

}  // namespace
}  // namespace qorvex::system
