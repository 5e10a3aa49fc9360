// Searching UTF-16 text for one of a few code units, or for the end of a
// run of them, eight units at a time: the scans over every line of a module
// (line ends, comments, colons, indentation) spend most of their time on
// units they pass over. The vector type is the compiler's portable one (GCC
// and Clang); it becomes SSE2 or NEON where available and plain code
// elsewhere.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qorvex {

namespace unit_search_detail {

typedef uint16_t Units __attribute__((vector_size(16)));
typedef int16_t Mask __attribute__((vector_size(16)));

// The first lane of `m` that is set (all ones); 8 when none is.
inline size_t FirstLane(Mask m) {
#if defined(__SSE2__)
  // Two bits a lane, in lane order from the lowest bit.
  const auto bits = static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(m)));
  return bits == 0 ? 8 : static_cast<size_t>(std::countr_zero(bits) / 2);
#else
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
#endif
}

// One bit per lane of two eight-lane masks, lane order from the lowest bit.
inline uint32_t LaneBits(Mask low, Mask high) {
#if defined(__SSE2__)
  const __m128i bytes =
      _mm_packs_epi16(reinterpret_cast<__m128i>(low), reinterpret_cast<__m128i>(high));
  return static_cast<uint32_t>(_mm_movemask_epi8(bytes));
#else
  uint32_t bits = 0;
  for (int k = 0; k < 8; ++k) {
    bits |= static_cast<uint32_t>(low[k] != 0) << k;
    bits |= static_cast<uint32_t>(high[k] != 0) << (k + 8);
  }
  return bits;
#endif
}

// The first position at or after `from` whose lane `matches` sets; the
// size of `s` when there is none. The units behind the last whole block are
// looked at as the last eight units of `s`, the lanes already seen masked
// off, so that no unit is looked at one by one unless `s` is that short.
template <class Matches>
[[gnu::always_inline]] inline size_t Scan(std::u16string_view s, size_t from, Matches matches) {
  const char16_t* const p = s.data();
  const size_t n = s.size();
  size_t i = from;
  Units v;
  for (; i + 8 <= n; i += 8) {
    std::memcpy(&v, p + i, sizeof v);
    const size_t lane = FirstLane(matches(v));
    if (lane < 8) return i + lane;
  }
  if (i >= n) return n;
  if (n < 8) {
    for (; i < n; ++i) {
      const Units one = {p[i]};
      if (matches(one)[0] != 0) return i;
    }
    return n;
  }
  const Units lane_index = {0, 1, 2, 3, 4, 5, 6, 7};
  const size_t last = n - 8;
  std::memcpy(&v, p + last, sizeof v);
  const size_t lane = FirstLane(matches(v) & (lane_index >= static_cast<uint16_t>(i - last)));
  return lane < 8 ? last + lane : n;
}

}  // namespace unit_search_detail

// The first position at or after `from` that holds one of `units`; the
// size of `s` when there is none.
template <class... Unit>
inline size_t FindUnit(std::u16string_view s, size_t from, Unit... units) {
  using unit_search_detail::Units;
  return unit_search_detail::Scan(s, from, [=](Units v) { return (... | (v == units)); });
}

// The first position at or after `from` that holds none of `units` (the
// end of a run of blanks); the size of `s` when there is none.
template <class... Unit>
inline size_t FindUnitOtherThan(std::u16string_view s, size_t from, Unit... units) {
  using unit_search_detail::Units;
  return unit_search_detail::Scan(s, from, [=](Units v) { return (... & (v != units)); });
}

}  // namespace qorvex
