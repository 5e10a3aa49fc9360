// A self-check of the project generator, run by `qorvex-genproject --check`:
// same seed gives the same bytes, another seed other bytes, the line count is
// near the request, and the files are well formed.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace qorvex::bench {

// Returns true when every check passed; reports each on `report`.
bool CheckGenerator(int64_t lines, uint64_t seed, int64_t modules, std::ostream& report);

}  // namespace qorvex::bench
