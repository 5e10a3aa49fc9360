// Ends the process when a reading breaks what its callers rely on, so that
// the fuzzer records the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace qorvex::fuzz {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

}  // namespace qorvex::fuzz
