// Reproducible random texts for tests that compare a block-wise reading with
// one unit by unit: a fixed-seed LCG, so that a failing round can be found
// again by its number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qorvex::testing {

class RandomTexts {
 public:
  explicit RandomTexts(uint64_t seed) : state_(seed) {}

  // A text of fewer than `limit` units, each drawn from `alphabet`.
  std::u16string Next(std::u16string_view alphabet, size_t limit) {
    std::u16string text;
    const size_t size = Draw() % limit;
    for (size_t k = 0; k < size; ++k) text += alphabet[Draw() % alphabet.size()];
    return text;
  }

 private:
  uint64_t Draw() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return state_ >> 33;
  }
  uint64_t state_;
};

}  // namespace qorvex::testing
