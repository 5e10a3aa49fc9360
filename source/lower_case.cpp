// Lower-casing by the simple mapping table generated from UnicodeData.txt.
#include "source/lower_case.h"

#include <array>

#include "source/lower_case_table.h"

namespace qorvex {
namespace {

const std::array<char16_t, 65536>& Table() {
  static const std::array<char16_t, 65536> table = [] {
    std::array<char16_t, 65536> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<char16_t>(i);
    for (int i = 0; i < kLowerCasePairCount; ++i) {
      t[kLowerCasePairs[i].upper] = kLowerCasePairs[i].lower;
    }
    return t;
  }();
  return table;
}

}  // namespace

char16_t LowerCodeUnit(char16_t c) { return Table()[c]; }

std::u16string LowerCase(std::u16string_view text) {
  std::u16string out;
  LowerCaseInto(text, out);
  return out;
}

void LowerCaseInto(std::u16string_view text, std::u16string& out) {
  const auto& table = Table();
  out.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) out[i] = table[text[i]];
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  const auto& table = Table();
  for (size_t i = 0; i < a.size(); ++i) {
    if (table[a[i]] != table[b[i]]) return false;
  }
  return true;
}

}  // namespace qorvex
