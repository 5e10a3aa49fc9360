// Whole numbers as decimal text, as the tables show them: digits with a
// leading minus, no grouping, whatever the locale.
#pragma once

#include <cstdint>
#include <string>

namespace qorvex {

inline void AppendDecimal(std::u16string& out, int64_t value) {
  char16_t digits[20];
  int count = 0;
  // Negated digit by digit, so that the most negative value needs no special case.
  const bool negative = value < 0;
  do {
    const int64_t digit = value % 10;
    digits[count++] = static_cast<char16_t>(u'0' + (negative ? -digit : digit));
    value /= 10;
  } while (value != 0);
  if (negative) out += u'-';
  while (count > 0) out += digits[--count];
}

inline std::u16string Decimal(int64_t value) {
  std::u16string out;
  AppendDecimal(out, value);
  return out;
}

}  // namespace qorvex
