// One pass over a procedure text and hash tables of the visible names.
#include "metrics/reference_index.h"

#include <algorithm>

#include "source/identifier_runs.h"

namespace qorvex {

// Turns a text into a table from identifier to positions and matches it against tables of
// registered names. Index numbers the distinct identifiers while it reads, then lays all their
// positions out in one array, each identifier owning a contiguous slice. NameTable keeps plain
// names hashed and the others in a list, and Collect joins both with the identifiers into
// candidates sorted by position.
void IdentifierIndex::Index(std::u16string_view text, const NameFilter* filter) {
  map_.Clear();
  tokens_.clear();
  ForEachIdentifierRun(text, [&](size_t begin, size_t end) __attribute__((always_inline)) {
    const std::u16string_view name = text.substr(begin, end - begin);
    const uint64_t hash = HashName(name);
    if (filter != nullptr && !filter->MayContain(hash)) return;
    const size_t entry = map_.Size();
    // The proposed number is kept only for a new name; a repeated one gets its existing range
    // back, whose begin still holds its number.
    Range& range = map_.Insert(name, hash, Range{static_cast<uint32_t>(entry), 0});
    ++range.count;
    tokens_.emplace_back(range.begin, static_cast<TextPos>(begin) + 1);
  });
  // Until here `begin` numbers the entries; now it becomes their first place
  // in `positions_`, and the positions are filled in text order.
  std::vector<uint32_t>& next = next_;
  next.resize(map_.Size());
  uint32_t offset = 0;
  for (auto& e : map_.Entries()) {
    // For "a b a" the counts are 2 and 1, so the slices begin at 0 and 2 and the positions become
    // 1, 5, 3. The cursor is separate because it advances while begin must stay.
    next[e.value.begin] = offset;
    e.value.begin = offset;
    offset += e.value.count;
  }
  positions_.resize(tokens_.size());
  for (const auto& [entry, pos] : tokens_) positions_[next[entry]++] = pos;
}

std::span<const TextPos> IdentifierIndex::Find(std::u16string_view name, uint64_t hash) const {
  const Range* range = map_.Find(name, hash);
  // The span points into the position array, so the next Index call invalidates it.
  return range == nullptr ? std::span<const TextPos>{} : Occurrences(*range);
}

bool IsPlainName(std::u16string_view name) {
  // The check for an empty name is needed because all_of is true for an empty range.
  return !name.empty() && std::all_of(name.begin(), name.end(), IsIdentifierChar);
}

void NameTable::Build(const RegistryList& list, int64_t first, int64_t last, uint64_t generation) {
  plain_.Clear();
  other_.clear();
  for (int64_t k = first; k <= last; ++k) {
    const std::u16string& name = NameRegistry::At(list, k).Name;
    if (IsPlainName(name)) {
      plain_.Insert(name, HashName(name)).push_back(k);
    } else {
      other_.push_back(k);
    }
  }
  built_ = true;
  first_ = first;
  last_ = last;
  generation_ = generation;
}

void NameTable::Collect(const IdentifierIndex& identifiers,
                        std::vector<NameCandidate>& candidates) const {
  candidates.clear();
  auto add = [&](const std::vector<int64_t>& positions, std::span<const TextPos> occurrences) {
    for (const int64_t k : positions) candidates.push_back({k, true, occurrences});
  };
  // Iterates the smaller of the two tables.
  if (identifiers.Size() < plain_.Size()) {
    // Both branches find the same names, though in different orders; the sort at the end removes
    // that difference.
    identifiers.ForEach([&](std::u16string_view name, uint64_t hash, std::span<const TextPos> at) {
      if (const auto* positions = plain_.Find(name, hash)) add(*positions, at);
    });
  } else {
    for (const auto& e : plain_.Entries()) {
      const std::span<const TextPos> at = identifiers.Find(e.name, e.hash);
      if (!at.empty()) add(e.value, at);
    }
  }
  for (const int64_t k : other_) candidates.push_back({k, false, {}});
  std::sort(candidates.begin(), candidates.end(),
            [](const NameCandidate& a, const NameCandidate& b) { return a.position < b.position; });
}

std::vector<TextPos> LiteralOccurrences(std::u16string_view text, std::u16string_view name) {
  std::vector<TextPos> found;
  // Zero serves as the start and as the end mark: the first search begins at position 1, each
  // later one just after the start of the last hit.
  TextPos pos = 0;
  while ((pos = FindIdentifier(pos + 1, text, name)) != 0) found.push_back(pos);
  return found;
}

}  // namespace qorvex
