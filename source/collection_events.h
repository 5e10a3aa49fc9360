// Event source of an object-model collection (ItemAdded, ItemRemoved,
// ItemRenamed) and the connection a subscriber holds (see subscribers.h).
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "source/subscribers.h"

namespace qorvex {

// Passes changes of a collection on to its subscribers. Connect stores a set of handlers in
// subscribers_, and each Raise method walks a snapshot of them and calls the matching handler
// directly, so it returns only after the handlers have run.
template <class Item>
class CollectionEvents {
 public:
  // Any of the three may stay empty: the Raise methods test before calling, as an empty
  // std::function throws when called.
  struct Handlers {
    std::function<void(Item&)> ItemAdded;
    std::function<void(Item&)> ItemRemoved;
    std::function<void(Item&, const std::u16string& old_name)> ItemRenamed;
  };
  using Connection = typename Subscribers<Handlers>::Connection;

  Connection Connect(Handlers handlers) { return subscribers_.Add(std::move(handlers)); }

  // One handler for every change of the collection.
  Connection ConnectChanges(const std::function<void()>& changed) {
    Handlers handlers;
    // Each lambda keeps its own copy of `changed`, which must not be empty: the wrapper would pass
    // the Raise methods' test and then throw.
    handlers.ItemAdded = [changed](Item&) { changed(); };
    handlers.ItemRemoved = [changed](Item&) { changed(); };
    handlers.ItemRenamed = [changed](Item&, const std::u16string&) { changed(); };
    return Connect(std::move(handlers));
  }

  void RaiseItemAdded(Item& item) {
    for (auto& h : subscribers_.Snapshot()) {
      if (h->ItemAdded) h->ItemAdded(item);
    }
  }
  void RaiseItemRemoved(Item& item) {
    for (auto& h : subscribers_.Snapshot()) {
      if (h->ItemRemoved) h->ItemRemoved(item);
    }
  }
  void RaiseItemRenamed(Item& item, const std::u16string& old_name) {
    // As in the other two loops, an exception from a handler leaves the method, and the handlers
    // after it miss the event.
    for (auto& h : subscribers_.Snapshot()) {
      if (h->ItemRenamed) h->ItemRenamed(item, old_name);
    }
  }

 private:
  Subscribers<Handlers> subscribers_;
};

}  // namespace qorvex
