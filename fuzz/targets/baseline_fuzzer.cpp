// libFuzzer's entry for qorvex::fuzz::ReadBaselineText.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_inputs.h"

// Passes libFuzzer's buffer on as a view, uncopied; a broken invariant aborts instead of returning
// nonzero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qorvex::fuzz::ReadBaselineText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
