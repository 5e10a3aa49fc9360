// Searching UTF-16 text for one of a few code units, four units at a time:
// the scans over every line of a module (line ends, comments, colons) spend
// most of their time on units that are none of those sought.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace qorvex::vbfiles {

namespace unit_search_detail {

constexpr uint64_t kLaneOnes = 0x0001000100010001ULL;
constexpr uint64_t kLaneHighBits = 0x8000800080008000ULL;

// Non-zero exactly when one of the four 16-bit lanes is zero.
inline uint64_t ZeroLanes(uint64_t v) { return (v - kLaneOnes) & ~v & kLaneHighBits; }

}  // namespace unit_search_detail

// The first position at or after `from` that holds `a`, `b` or `c`; the
// size of `s` when there is none.
inline size_t FindUnit(std::u16string_view s, size_t from, char16_t a, char16_t b, char16_t c) {
  using namespace unit_search_detail;
  const char16_t* const p = s.data();
  const size_t n = s.size();
  const uint64_t la = a * kLaneOnes;
  const uint64_t lb = b * kLaneOnes;
  const uint64_t lc = c * kLaneOnes;
  size_t i = from;
  while (i + 4 <= n) {
    uint64_t v;
    std::memcpy(&v, p + i, sizeof v);
    if ((ZeroLanes(v ^ la) | ZeroLanes(v ^ lb) | ZeroLanes(v ^ lc)) != 0) break;
    i += 4;
  }
  while (i < n && p[i] != a && p[i] != b && p[i] != c) ++i;
  return i;
}

}  // namespace qorvex::vbfiles
