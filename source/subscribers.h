// A list of event handlers and the connection each subscriber holds. A
// connection ends when it is destroyed, disconnected or replaced; raising
// works on a copy of the list, so a handler may connect or disconnect while
// an event is delivered, and the source may go before its subscribers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace qorvex {

template <class Handler>
class Subscribers {
  using List = std::map<uint64_t, std::shared_ptr<Handler>>;

 public:
  class Connection {
   public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
      if (this != &other) {
        Disconnect();
        list_ = std::move(other.list_);
        id_ = std::exchange(other.id_, 0);
      }
      return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
      if (auto list = list_.lock()) list->erase(id_);
      list_.reset();
      id_ = 0;
    }
    bool Connected() const { return !list_.expired(); }

   private:
    friend class Subscribers;
    Connection(std::weak_ptr<List> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    std::weak_ptr<List> list_;
    uint64_t id_ = 0;
  };

  Connection Add(Handler handler) {
    const uint64_t id = next_id_++;
    list_->emplace(id, std::make_shared<Handler>(std::move(handler)));
    return Connection(list_, id);
  }

  // The handlers connected now, in the order they connected.
  std::vector<std::shared_ptr<Handler>> Snapshot() const {
    std::vector<std::shared_ptr<Handler>> handlers;
    handlers.reserve(list_->size());
    for (const auto& [id, handler] : *list_) handlers.push_back(handler);
    return handlers;
  }

 private:
  std::shared_ptr<List> list_ = std::make_shared<List>();
  uint64_t next_id_ = 1;
};

}  // namespace qorvex
