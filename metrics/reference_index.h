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

// The registry positions first..last of one collection, by name.
class NameTable {
 public:
  void Build(const RegistryList& list, int64_t first, int64_t last, uint64_t generation);
  bool BuiltFor(int64_t first, int64_t last, uint64_t generation) const {
    return built_ && first == first_ && last == last_ && generation == generation_;
  }
  // Appends the positions of the entries that may occur in the text: those
  // whose name is among the identifiers, and every name that is not plain.
  void Collect(const IdentifierIndex& identifiers, std::vector<int64_t>& positions) const;

 private:
  bool built_ = false;
  int64_t first_ = 0, last_ = 0;
  uint64_t generation_ = 0;
  std::unordered_map<std::u16string, std::vector<int64_t>> plain_;
  std::vector<int64_t> other_;
};

// The occurrences of `name` in `text`: from the index for a plain name, by
// repeated FindIdentifier otherwise.
std::vector<TextPos> Occurrences(const IdentifierIndex& identifiers, std::u16string_view text,
                                 std::u16string_view name);

// The same by repeated FindIdentifier only.
std::vector<TextPos> LiteralOccurrences(std::u16string_view text, std::u16string_view name);

}  // namespace qorvex
