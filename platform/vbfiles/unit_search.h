// Searching UTF-16 text for one of a few code units, or for the end of a
// run of them, eight units at a time: the scans over every line of a module
// (line ends, comments, colons, indentation) spend most of their time on
// units they pass over. The vector
// type is the compiler's portable one (GCC and Clang); it becomes SSE2 or
// NEON where available and plain code elsewhere.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qorvex::vbfiles {

namespace unit_search_detail {

typedef uint16_t Units __attribute__((vector_size(16)));
typedef int16_t Mask __attribute__((vector_size(16)));

// The first lane of `m` that is set (all ones); 8 when none is.
inline size_t FirstLane(Mask m) {
  uint64_t halves[2];
  std::memcpy(halves, &m, sizeof halves);
  for (int h = 0; h < 2; ++h) {
    if (halves[h] == 0) continue;
    // Lanes lie in memory order: from the low bits up on a little-endian host.
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(halves[h])
                                                                : std::countl_zero(halves[h]);
    return static_cast<size_t>(4 * h + bit / 16);
  }
  return 8;
}

}  // namespace unit_search_detail

// The first position at or after `from` that holds `a`, `b` or `c`; the
// size of `s` when there is none.
inline size_t FindUnit(std::u16string_view s, size_t from, char16_t a, char16_t b, char16_t c) {
  using namespace unit_search_detail;
  const char16_t* const p = s.data();
  const size_t n = s.size();
  size_t i = from;
  for (; i + 8 <= n; i += 8) {
    Units v;
    std::memcpy(&v, p + i, sizeof v);
    const size_t lane = FirstLane((v == a) | (v == b) | (v == c));
    if (lane < 8) return i + lane;
  }
  while (i < n && p[i] != a && p[i] != b && p[i] != c) ++i;
  return i;
}

// The first position at or after `from` that holds neither `a` nor `b`
// (the end of a run of blanks); the size of `s` when there is none.
inline size_t FindUnitOtherThan(std::u16string_view s, size_t from, char16_t a, char16_t b) {
  using namespace unit_search_detail;
  const char16_t* const p = s.data();
  const size_t n = s.size();
  size_t i = from;
  for (; i + 8 <= n; i += 8) {
    Units v;
    std::memcpy(&v, p + i, sizeof v);
    const size_t lane = FirstLane((v != a) & (v != b));
    if (lane < 8) return i + lane;
  }
  while (i < n && (p[i] == a || p[i] == b)) ++i;
  return i;
}

}  // namespace qorvex::vbfiles
