// Frees what it is handed on a thread of its own. Emptying a large run's
// tables and registry frees hundreds of thousands of blocks, which takes a
// noticeable part of a second; the next run need not wait for it, and the
// desktop host's window stays answerable meanwhile.
#pragma once

#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

namespace qorvex {

class BackgroundRelease {
 public:
  BackgroundRelease() = default;
  BackgroundRelease(const BackgroundRelease&) = delete;
  BackgroundRelease& operator=(const BackgroundRelease&) = delete;
  ~BackgroundRelease() { Wait(); }

  // Takes the containers over, leaving them empty, and destroys them on
  // another thread; the release before is waited for first. Without a
  // thread to be had, they are destroyed here.
  template <typename... T>
  void Release(T&... values) {
    Wait();
    std::tuple<T...> taken;
    std::apply([&](auto&... held) { (held.swap(values), ...); }, taken);
    if (std::apply([](const auto&... held) { return (held.empty() && ...); }, taken)) return;
    try {
      thread_ = std::thread([held = std::move(taken)]() mutable { held = {}; });
    } catch (const std::system_error&) {
      // `taken` was moved into the thread's state, which is gone with it.
    }
  }
  // Returns once the last release is done.
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace qorvex
