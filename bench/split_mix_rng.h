// A small deterministic pseudo-random generator (splitmix64) for the project
// generator: its output is fixed by the seed on every platform and library,
// which the standard distributions do not promise.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qorvex::bench {

class SplitMixRng {
 public:
  explicit SplitMixRng(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A value in [0, n); n must be positive. The modulo bias is negligible
  // for the small ranges used here.
  int64_t Below(int64_t n) { return static_cast<int64_t>(Next() % static_cast<uint64_t>(n)); }

  // A value in [low, high].
  int64_t Between(int64_t low, int64_t high) { return low + Below(high - low + 1); }

  // True with probability percent / 100.
  bool Chance(int percent) { return Below(100) < percent; }

  // A value in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

  template <class T>
  const T& Pick(std::span<const T> items) {
    return items[static_cast<size_t>(Below(static_cast<int64_t>(items.size())))];
  }

 private:
  uint64_t state_;
};

// A seed for an independent stream, derived from a base seed and an index,
// so that each component's text does not depend on how the others were drawn.
inline uint64_t DeriveSeed(uint64_t seed, uint64_t index) {
  SplitMixRng mix(seed ^ (index * 0xD1B54A32D192ED03ull));
  mix.Next();
  return mix.Next();
}

}  // namespace qorvex::bench
