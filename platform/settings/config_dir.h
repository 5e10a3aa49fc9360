// Where the user's configuration files live: $XDG_CONFIG_HOME/qorvex, else
// ~/.config/qorvex (the XDG base directory rules).
#pragma once

#include <optional>
#include <string>

namespace qorvex::settings {

// The folder from the two variables' values (null when unset). A relative or
// empty XDG_CONFIG_HOME is ignored, as the rules say; without an absolute
// home folder there is none.
std::optional<std::string> ConfigDirectoryFrom(const char* xdg_config_home, const char* home);

// Why a file of the folder cannot be written when there is none.
inline constexpr char kNoConfigDirectory[] =
    "no configuration folder (neither XDG_CONFIG_HOME nor HOME is set)";

// The folder for the current user: the variables of the environment, and the
// home folder from the user database when HOME is unset.
std::optional<std::string> UserConfigDirectory();

}  // namespace qorvex::settings
