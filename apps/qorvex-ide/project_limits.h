// The limits the histogram draws in: those of the limits file the command
// line reads when none is named, the nearest `.qorvex-limits` in the project
// file's folder or above it.
#pragma once

#include <string>

#include "platform/qt/addin/distribution_view.h"

namespace qorvex::ide {

// The procedure table's limits of the project's limits file; none when no
// folder up to the root has one, and the reason when it cannot be read
// (the host shows it and goes on without limits).
qt::ProcedureLimits ReadProjectLimits(const std::string& project_file);

}  // namespace qorvex::ide
