// The maximal runs of identifier characters (IsIdentifierChar) that stand
// outside string literals, found 64 units at a time: every unit of every
// procedure text passes through here, most of them inside short words, so
// the units are classified by vector compares into bit masks and the runs
// are read off the masks' transitions instead of unit by unit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "source/unit_search.h"

namespace qorvex {

namespace identifier_runs_detail {

constexpr size_t kBlock = 64;

struct BlockMasks {
  uint64_t identifier = 0;  // bit k: unit k is an identifier character
  uint64_t quote = 0;       // bit k: unit k is a double quote
};

// The masks of the 64 units at `p`.
inline BlockMasks Classify(const char16_t* p) {
  using unit_search_detail::LaneBits;
  using unit_search_detail::Mask;
  using unit_search_detail::Units;
  BlockMasks masks;
  for (size_t half = 0; half < kBlock; half += 16) {
    Mask identifier[2];
    Mask quote[2];
    for (size_t k = 0; k < 2; ++k) {
      Units v;
      std::memcpy(&v, p + half + 8 * k, sizeof v);
      // Setting bit 5 maps the capitals onto the small letters and nothing
      // else onto them.
      const Units folded = v | 0x20;
      identifier[k] = Mask((Units(folded - u'a') < 26) | (Units(v - u'0') < 10) | (v == u'_'));
      quote[k] = Mask(v == u'"');
    }
    masks.identifier |= uint64_t{LaneBits(identifier[0], identifier[1])} << half;
    masks.quote |= uint64_t{LaneBits(quote[0], quote[1])} << half;
  }
  return masks;
}

// Bit k: an odd number of the bits 0..k of `x` are set.
inline uint64_t PrefixParity(uint64_t x) {
  for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
  return x;
}

}  // namespace identifier_runs_detail

// Calls f(begin, end) for every maximal run of identifier characters in
// `text` outside string literals, in text order. A literal runs from a
// double quote to the next one (a doubled quote closes one literal and
// opens the next); one left open runs to the end of the text.
template <typename F>
void ForEachIdentifierRun(std::u16string_view text, F f) {
  using namespace identifier_runs_detail;
  const size_t n = text.size();
  bool in_literal = false;
  bool in_run = false;
  size_t run_begin = 0;
  char16_t tail[kBlock];
  for (size_t base = 0; base < n; base += kBlock) {
    const char16_t* block = text.data() + base;
    if (n - base < kBlock) {
      // The last units, padded with zeros: neither identifier nor quote.
      std::memset(tail, 0, sizeof tail);
      std::memcpy(tail, block, (n - base) * sizeof(char16_t));
      block = tail;
    }
    BlockMasks masks = Classify(block);
    if (masks.quote != 0 || in_literal) {
      // A unit lies inside a literal when an odd number of quotes stand
      // before it since the block began outside one.
      uint64_t inside = PrefixParity(masks.quote);
      if (in_literal) inside = ~inside;
      masks.identifier &= ~inside;
      in_literal = (inside >> (kBlock - 1)) != 0;
    }
    // Set where a run begins and where the unit behind a run is.
    uint64_t changes = masks.identifier ^ ((masks.identifier << 1) | uint64_t{in_run});
    for (; changes != 0; changes &= changes - 1) {
      const size_t at = base + static_cast<size_t>(std::countr_zero(changes));
      if (in_run) {
        f(run_begin, at);
      } else {
        run_begin = at;
      }
      in_run = !in_run;
    }
  }
  if (in_run) f(run_begin, n);
}

}  // namespace qorvex
