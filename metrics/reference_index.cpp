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

void NameTable::Collect(const IdentifierIndex& identifiers,
                        std::vector<NameCandidate>& candidates) const {
  candidates.clear();
  auto add = [&](const std::vector<int64_t>& positions, const std::vector<TextPos>* occurrences) {
    for (const int64_t k : positions) candidates.push_back({k, occurrences});
  };
  // Iterates the smaller of the two tables.
  if (identifiers.size() < plain_.size()) {
    for (const auto& [identifier, at] : identifiers) {
      const auto it = plain_.find(identifier);
      if (it != plain_.end()) add(it->second, &at);
    }
  } else {
    for (const auto& [name, positions] : plain_) {
      const auto it = identifiers.find(name);
      if (it != identifiers.end()) add(positions, &it->second);
    }
  }
  add(other_, nullptr);
  std::sort(candidates.begin(), candidates.end(),
            [](const NameCandidate& a, const NameCandidate& b) { return a.position < b.position; });
}

std::vector<TextPos> LiteralOccurrences(std::u16string_view text, std::u16string_view name) {
  std::vector<TextPos> found;
  TextPos pos = 0;
  while ((pos = FindIdentifier(pos + 1, text, name)) != 0) found.push_back(pos);
  return found;
}

}  // namespace qorvex
