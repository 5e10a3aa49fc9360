// One pass over a procedure text and hash tables of the visible names.
#include "metrics/reference_index.h"

#include <algorithm>

namespace qorvex {

IdentifierIndex IndexIdentifiers(std::u16string_view text) {
  IdentifierIndex index;
  bool inside_literal = false;
  size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (c == u'"') {
      inside_literal = !inside_literal;
      ++i;
    } else if (IsIdentifierChar(c)) {
      size_t end = i + 1;
      while (end < text.size() && IsIdentifierChar(text[end])) ++end;
      if (!inside_literal) index[text.substr(i, end - i)].push_back(static_cast<TextPos>(i) + 1);
      i = end;
    } else {
      ++i;
    }
  }
  return index;
}

bool IsPlainName(std::u16string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), IsIdentifierChar);
}

void NameTable::Build(const RegistryList& list, int64_t first, int64_t last, uint64_t generation) {
  plain_.clear();
  other_.clear();
  for (int64_t k = first; k <= last; ++k) {
    const std::u16string& name = NameRegistry::At(list, k).Name;
    if (IsPlainName(name)) {
      plain_[name].push_back(k);
    } else {
      other_.push_back(k);
    }
  }
  built_ = true;
  first_ = first;
  last_ = last;
  generation_ = generation;
}

void NameTable::Collect(const IdentifierIndex& identifiers, std::vector<int64_t>& positions) const {
  const size_t start = positions.size();
  if (identifiers.size() < plain_.size()) {
    for (const auto& [identifier, at] : identifiers) {
      const auto it = plain_.find(std::u16string(identifier));
      if (it != plain_.end()) positions.insert(positions.end(), it->second.begin(), it->second.end());
    }
  } else {
    for (const auto& [name, at] : plain_) {
      if (identifiers.count(name) != 0) positions.insert(positions.end(), at.begin(), at.end());
    }
  }
  positions.insert(positions.end(), other_.begin(), other_.end());
  std::sort(positions.begin() + static_cast<std::ptrdiff_t>(start), positions.end());
}

std::vector<TextPos> LiteralOccurrences(std::u16string_view text, std::u16string_view name) {
  std::vector<TextPos> found;
  TextPos pos = 0;
  while ((pos = FindIdentifier(pos + 1, text, name)) != 0) found.push_back(pos);
  return found;
}

std::vector<TextPos> Occurrences(const IdentifierIndex& identifiers, std::u16string_view text,
                                 std::u16string_view name) {
  if (!IsPlainName(name)) return LiteralOccurrences(text, name);
  const auto it = identifiers.find(name);
  return it == identifiers.end() ? std::vector<TextPos>{} : it->second;
}

}  // namespace qorvex
