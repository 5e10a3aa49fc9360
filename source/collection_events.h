// Event source of an object-model collection (ItemAdded, ItemRemoved,
// ItemRenamed) and the connection a subscriber holds. A connection ends when
// it is destroyed or rebound; raising copies the subscriber list first, so a
// handler may connect or disconnect while an event is delivered.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qorvex {

template <class Item>
class CollectionEvents {
 public:
  struct Handlers {
    std::function<void(Item&)> ItemAdded;
    std::function<void(Item&)> ItemRemoved;
    std::function<void(Item&, const std::u16string& old_name)> ItemRenamed;
  };

 private:
  struct State {
    uint64_t next_id = 1;
    std::map<uint64_t, std::shared_ptr<Handlers>> subscribers;
  };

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
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
      }
      return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
      if (auto state = state_.lock()) state->subscribers.erase(id_);
      state_.reset();
      id_ = 0;
    }
    bool Connected() const { return !state_.expired(); }

   private:
    friend class CollectionEvents;
    Connection(std::weak_ptr<State> state, uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<State> state_;
    uint64_t id_ = 0;
  };

  Connection Connect(Handlers handlers) {
    const uint64_t id = state_->next_id++;
    state_->subscribers.emplace(id, std::make_shared<Handlers>(std::move(handlers)));
    return Connection(state_, id);
  }

  // One handler for every change of the collection.
  Connection ConnectChanges(const std::function<void()>& changed) {
    Handlers handlers;
    handlers.ItemAdded = [changed](Item&) { changed(); };
    handlers.ItemRemoved = [changed](Item&) { changed(); };
    handlers.ItemRenamed = [changed](Item&, const std::u16string&) { changed(); };
    return Connect(std::move(handlers));
  }

  void RaiseItemAdded(Item& item) {
    for (auto& h : Snapshot()) {
      if (h->ItemAdded) h->ItemAdded(item);
    }
  }
  void RaiseItemRemoved(Item& item) {
    for (auto& h : Snapshot()) {
      if (h->ItemRemoved) h->ItemRemoved(item);
    }
  }
  void RaiseItemRenamed(Item& item, const std::u16string& old_name) {
    for (auto& h : Snapshot()) {
      if (h->ItemRenamed) h->ItemRenamed(item, old_name);
    }
  }

 private:
  std::vector<std::shared_ptr<Handlers>> Snapshot() const {
    std::vector<std::shared_ptr<Handlers>> list;
    for (auto& [id, h] : state_->subscribers) list.push_back(h);
    return list;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qorvex
