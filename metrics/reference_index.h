// Finds a procedure text's references to registered names without scanning
// the text once per name. The identifiers that stand outside string literals
// are collected in one pass, and the visible names are kept in hash tables
// per scope; a name that is not a plain identifier (it holds a blank or a
// letter beyond ASCII) is still searched for literally. The occurrences found
// are the same, in the same order, as those of repeated FindIdentifier calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "metrics/name_registry.h"
#include "source/text_primitives.h"

namespace qorvex {

// Every maximal run of identifier characters outside string literals, by
// text, with its 1-based positions in ascending order.
using IdentifierIndex = std::unordered_map<std::u16string_view, std::vector<TextPos>>;
IdentifierIndex IndexIdentifiers(std::u16string_view text);

// A name made of identifier characters only: found exactly as a maximal run.
bool IsPlainName(std::u16string_view name);

// A registry position whose name may occur in a text, with its occurrences
// when the name is plain; null for a name that must be searched literally.
struct NameCandidate {
  int64_t position;
  const std::vector<TextPos>* occurrences;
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
  std::unordered_map<std::u16string_view, std::vector<int64_t>> plain_;
  std::vector<int64_t> other_;
};

// The occurrences of `name` in `text` by repeated FindIdentifier.
std::vector<TextPos> LiteralOccurrences(std::u16string_view text, std::u16string_view name);

}  // namespace qorvex
