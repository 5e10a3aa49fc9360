// The version of the command, as `qorvex --version` and the JSON output give
// it; the build sets it from the project's version.
#pragma once

namespace qorvex::cli {

inline constexpr char kVersion[] = QORVEX_VERSION;

}  // namespace qorvex::cli
