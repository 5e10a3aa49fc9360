// Writes the hidden header of a component file: VERSION and Object lines,
// the designer block of a form or user control (nested Begin/End and
// BeginProperty/EndProperty), the class header and the Attribute lines.
#pragma once

#include <string>

#include "bench/project_plan.h"

namespace qorvex::bench {

void WriteHiddenHeader(const ModulePlan& module, std::string& out);

}  // namespace qorvex::bench
