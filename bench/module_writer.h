// Writes the whole file of one component: hidden header, declaration
// section and procedures.
#pragma once

#include <cstdint>
#include <string>

#include "bench/project_plan.h"

namespace qorvex::bench {

// Appends the file text of module `index` of `project` to `out` and returns
// the number of code-module lines written (hidden lines not counted).
int64_t WriteModule(const ProjectPlan& project, size_t index, uint64_t seed, std::string& out);

}  // namespace qorvex::bench
