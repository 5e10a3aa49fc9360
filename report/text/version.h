// The version of the command, as `qorvex --version` and the JSON output give
// it; the build sets it from the project's version.
#pragma once

namespace qorvex::cli {

inline constexpr char kVersion[] = QORVEX_VERSION;

// The project's public page, where its README can be read; the build sets
// it (QORVEX_HOMEPAGE_URL), empty while the project has none.
inline constexpr char kHomepage[] = QORVEX_HOMEPAGE_URL;

}  // namespace qorvex::cli
