// Frees what it is handed on threads of their own. Emptying a large run's
// tables and registry frees hundreds of thousands of blocks, which takes a
// noticeable part of a second; the next run need not wait for it, and the
// desktop host's window stays answerable meanwhile.
#pragma once

#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace qorvex {

class BackgroundRelease {
 public:
  BackgroundRelease() = default;
  BackgroundRelease(const BackgroundRelease&) = delete;
  BackgroundRelease& operator=(const BackgroundRelease&) = delete;
  ~BackgroundRelease() { Wait(); }

  // Takes the containers over, leaving them empty, and destroys them on
  // another thread; the releases before are waited for first. Without a
  // thread to be had, they are destroyed here.
  template <typename... T>
  void Release(T&... values) {
    Wait();
    std::tuple<T...> taken;
    std::apply([&](auto&... held) { (held.swap(values), ...); }, taken);
    if (std::apply([](const auto&... held) { return (held.empty() && ...); }, taken)) return;
    Start([held = std::move(taken)]() mutable { held = {}; });
  }
  // Takes the items over, leaving `items` empty, and destroys each on a
  // thread of its own: items that each own much memory are freed side by side.
  template <typename T>
  void ReleaseEach(std::vector<T>& items) {
    Wait();
    std::vector<T> taken;
    taken.swap(items);
    for (T& item : taken) Start([held = std::move(item)]() mutable { held = {}; });
  }
  // Returns once every release is done.
  void Wait() {
    for (std::thread& t : threads_) t.join();
    threads_.clear();
  }

 private:
  template <typename F>
  void Start(F&& free) {
    try {
      threads_.emplace_back(std::forward<F>(free));
    } catch (const std::system_error&) {
      // What the thread was to free went with its state, here.
    }
  }

  std::vector<std::thread> threads_;
};

}  // namespace qorvex
