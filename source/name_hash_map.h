// A hash map from names (views of text that outlives the map) to values,
// with open addressing and the hash passed in: a procedure's identifiers are
// hashed once while they are collected, and the same hash finds them in the
// tables of registered names. Entries keep their order of insertion.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace qorvex {

// Four code units at a time, mixed by multiplication; the units behind the
// last whole four are read as the last four units, overlapping the word
// before (the length is mixed in, so no two names of one length share the
// words), and names shorter than four as their first, middle and last unit.
// The final shift brings the well-mixed high bits down to the bits the
// tables index by.
inline uint64_t HashName(std::u16string_view name) {
  const size_t n = name.size();
  const char16_t* const p = name.data();
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ n;
  uint64_t last;
  if (n >= 4) {
    for (size_t i = 0; i + 4 < n; i += 4) {
      uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      hash = (hash ^ word) * 0xff51afd7ed558ccdull;
      hash ^= hash >> 32;
    }
    std::memcpy(&last, p + n - 4, sizeof last);
  } else if (n > 0) {
    last = p[0] | (uint64_t{p[n / 2]} << 16) | (uint64_t{p[n - 1]} << 32);
  } else {
    last = 0;
  }
  hash = (hash ^ last) * 0xc4ceb9fe1a85ec53ull;
  return hash ^ (hash >> 29);
}

// Equal names, compared as bytes: the character traits of char16_t compare
// unit by unit.
inline bool SameName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// A set of name hashes that may answer "perhaps" for a name never added,
// never "no" for one added: a procedure's identifiers are indexed only where
// some registered name might match them, which passes over keywords and
// local variables at the cost of one hash each.
class NameFilter {
 public:
  void Clear() { bits_.assign(kWords, 0); }
  void Add(uint64_t hash) {
    if (bits_.empty()) Clear();
    Set(hash);
    Set(hash >> 32);
  }
  bool MayContain(uint64_t hash) const {
    return !bits_.empty() && IsSet(hash) && IsSet(hash >> 32);
  }

 private:
  static constexpr size_t kBits = size_t{1} << 22;
  static constexpr size_t kWords = kBits / 64;
  void Set(uint64_t h) { bits_[(h % kBits) / 64] |= uint64_t{1} << (h % 64); }
  bool IsSet(uint64_t h) const { return (bits_[(h % kBits) / 64] >> (h % 64)) & 1; }
  std::vector<uint64_t> bits_;
};

template <typename T>
class NameHashMap {
 public:
  struct Entry {
    std::u16string_view name;
    uint64_t hash;
    T value;
  };

  // Keeps the memory for the next use. A table grown large by one big
  // procedure is cleared slot by slot of its entries, not as a whole.
  void Clear() {
    if (entries_.size() * 8 >= slots_.size()) {
      slots_.assign(slots_.size(), 0);
    } else {
      for (size_t k = 0; k < entries_.size(); ++k) {
        size_t i = entries_[k].hash & Mask();
        while (EntryOf(slots_[i]) != k + 1) i = (i + 1) & Mask();
        slots_[i] = 0;
      }
    }
    entries_.clear();
  }
  // Room for `count` entries without growing; only on an empty map.
  void Reserve(size_t count) {
    if (!entries_.empty()) return;
    size_t slots = 8;  // small maps are many: one per code module
    while (slots < 2 * count) slots *= 2;
    if (slots > slots_.size()) slots_.assign(slots, 0);
    entries_.reserve(count);
  }
  size_t Size() const { return entries_.size(); }
  std::vector<Entry>& Entries() { return entries_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  const T* Find(std::u16string_view name, uint64_t hash) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const uint64_t slot = slots_[i];
      if (slot == 0) return nullptr;
      if (!SameTag(slot, hash)) continue;
      const Entry& e = entries_[EntryOf(slot) - 1];
      if (e.hash == hash && SameName(e.name, name)) return &e.value;
    }
  }

  // The value of `name`, added with `initial` when it is new.
  T& Insert(std::u16string_view name, uint64_t hash, const T& initial = T{}) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    size_t i = hash & Mask();
    for (;; i = (i + 1) & Mask()) {
      const uint64_t slot = slots_[i];
      if (slot == 0) break;
      if (!SameTag(slot, hash)) continue;
      Entry& e = entries_[EntryOf(slot) - 1];
      if (e.hash == hash && SameName(e.name, name)) return e.value;
    }
    entries_.push_back({name, hash, initial});
    slots_[i] = SlotFor(entries_.size(), hash);
    return entries_.back().value;
  }

 private:
  // A slot holds an entry's index + 1 in its low half and the high half of
  // the entry's hash: a look-up passes over other names' slots without
  // reading their entries.
  static constexpr uint64_t kTagBits = 0xFFFFFFFF00000000ull;
  static uint64_t SlotFor(size_t entry_plus_one, uint64_t hash) {
    return (hash & kTagBits) | entry_plus_one;
  }
  static size_t EntryOf(uint64_t slot) { return static_cast<uint32_t>(slot); }
  static bool SameTag(uint64_t slot, uint64_t hash) { return ((slot ^ hash) & kTagBits) == 0; }

  size_t Mask() const { return slots_.size() - 1; }
  void Grow() {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, 0);
    for (size_t k = 0; k < entries_.size(); ++k) {
      size_t i = entries_[k].hash & Mask();
      while (slots_[i] != 0) i = (i + 1) & Mask();
      slots_[i] = SlotFor(k + 1, entries_[k].hash);
    }
  }

  std::vector<uint64_t> slots_;  // 0 free, else as SlotFor makes it
  std::vector<Entry> entries_;
};

}  // namespace qorvex
