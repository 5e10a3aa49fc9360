// Lower-casing by the simple mapping table generated from UnicodeData.txt.
#include "source/lower_case.h"

#include <array>
#include <cstdint>
#include <cstring>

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
  out.resize(text.size());
  LowerCaseTo(text, out.data());
}

void LowerCaseTo(std::u16string_view text, char16_t* const to) {
  const auto& table = Table();
  const size_t n = text.size();
  const char16_t* const from = text.data();
  // Eight units at a time while they are ASCII, where lower-casing adds 0x20
  // to A-Z; a block holding any other unit goes through the table.
  // The units are compared as signed once they are known to be ASCII: SSE2
  // has signed 16-bit compares only.
  typedef int16_t Units __attribute__((vector_size(16)));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Units v;
    std::memcpy(&v, from + i, sizeof v);
    const Units beyond_ascii = (v & ~0x7F) != 0;
    uint64_t any[2];
    std::memcpy(any, &beyond_ascii, sizeof any);
    if ((any[0] | any[1]) != 0) {
      for (size_t k = i; k < i + 8; ++k) to[k] = table[from[k]];
      continue;
    }
    v |= (v > u'A' - 1) & (v < u'Z' + 1) & 0x20;
    std::memcpy(to + i, &v, sizeof v);
  }
  for (; i < n; ++i) to[i] = table[from[i]];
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
