// Simple lowercase mapping of the BMP code units that have one.
#pragma once

namespace qorvex {

struct LowerCasePair {
  char16_t upper;
  char16_t lower;
};

extern const LowerCasePair kLowerCasePairs[];
extern const int kLowerCasePairCount;

}  // namespace qorvex
