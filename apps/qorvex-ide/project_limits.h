// The limits the histogram draws in: those of the limits file the command
// line reads (`.qorvex-limits`), from the folder of the project file.
#pragma once

#include <string>

#include "platform/qt/addin/distribution_view.h"

namespace qorvex::ide {

// The procedure table's limits of the project's limits file; none when the
// folder has no such file, and the reason when it cannot be read.
qt::ProcedureLimits ReadProjectLimits(const std::string& project_file);

}  // namespace qorvex::ide
