// Finds a procedure text's references to registered names without scanning
// the text once per name. The identifiers that stand outside string literals
// are collected in one pass, and the visible names are kept in hash tables
// per scope; a name that is not a plain identifier (it holds a blank or a
// letter beyond ASCII) is still searched for literally. The occurrences found
// are the same, in the same order, as those of repeated FindIdentifier calls.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "source/name_hash_map.h"
#include "metrics/name_registry.h"
#include "source/text_primitives.h"

namespace qorvex {

// Every maximal run of identifier characters outside string literals, by
// text, with its 1-based positions in ascending order; with a filter, only
// the runs that the filter may contain. Views the text it indexed; its
// memory is reused by the next text.
class IdentifierIndex {
 public:
  void Index(std::u16string_view text, const NameFilter* filter = nullptr);
  size_t Size() const { return map_.Size(); }
  std::span<const TextPos> Find(std::u16string_view name, uint64_t hash) const;
  std::span<const TextPos> Find(std::u16string_view name) const {
    return Find(name, HashName(name));
  }
  // Calls f(name, hash, occurrences) for every distinct identifier.
  template <typename F>
  void ForEach(F f) const {
    for (const auto& e : map_.Entries()) f(e.name, e.hash, Occurrences(e.value));
  }

 private:
  struct Range {
    uint32_t begin = 0;
    uint32_t count = 0;
  };
  std::span<const TextPos> Occurrences(const Range& r) const {
    return {positions_.data() + r.begin, r.count};
  }
  NameHashMap<Range> map_;
  std::vector<std::pair<uint32_t, TextPos>> tokens_;  // entry, position
  std::vector<TextPos> positions_;
  std::vector<uint32_t> next_;  // scratch of Index
};

// A name made of identifier characters only: found exactly as a maximal run.
bool IsPlainName(std::u16string_view name);

// A registry position whose name may occur in a text, with its occurrences
// when the name is plain; a name that is not plain must be searched literally.
struct NameCandidate {
  int64_t position;
  bool plain;
  std::span<const TextPos> occurrences;
};

// The registry positions first..last of one collection, by name. The table
// views the entries' names: it is rebuilt whenever the collection changes.
class NameTable {
 public:
  void Build(const RegistryList& list, int64_t first, int64_t last, uint64_t generation);
  bool BuiltFor(int64_t first, int64_t last, uint64_t generation) const {
    return built_ && first == first_ && last == last_ && generation == generation_;
  }
  // Sets `candidates` to the entries that may occur in the text, in
  // ascending position: those whose name is among the identifiers, and every
  // name that is not plain.
  void Collect(const IdentifierIndex& identifiers, std::vector<NameCandidate>& candidates) const;

 private:
  bool built_ = false;
  int64_t first_ = 0, last_ = 0;
  uint64_t generation_ = 0;
  NameHashMap<std::vector<int64_t>> plain_;
  std::vector<int64_t> other_;
};

// The occurrences of `name` in `text` by repeated FindIdentifier.
std::vector<TextPos> LiteralOccurrences(std::u16string_view text, std::u16string_view name);

}  // namespace qorvex
