// How many cores the process may run on: those of its CPU affinity, which a
// container or `taskset` may make fewer than the machine has.
#pragma once

#include <cstdint>

namespace qorvex::system {

// At least 1.
int64_t UsableCores();

}  // namespace qorvex::system
