// Test fixture: components A, B, C in this order; code of A refers three
// times to names of B, code of B once to a name of A and twice to names of
// C. B's module row lists "1 * A, 2 * C" as its FanOut and "3 * A" as its
// FanIn.
#pragma once

#include <vector>

#include "tests/support/vb_project.h"

namespace qorvex::testing {

inline const std::vector<VbModule> kCoupledModules = {
    {"Module", "A", "Public Sub PA()\n    PB\n    PB\n    PB\nEnd Sub\n"},
    {"Module", "B", "Public Sub PB()\n    PA\n    PC\n    PC\nEnd Sub\n"},
    {"Module", "C", "Public Sub PC()\nEnd Sub\n"},
};

}  // namespace qorvex::testing
