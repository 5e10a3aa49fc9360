// The user's configuration folder from the environment, by the XDG rules.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/settings/config_dir.h"

namespace qorvex::settings {

std::optional<std::string> UserConfigDirectory() {
  const char* home = std::getenv("HOME");
  if (home == nullptr) {
    if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
  }
  return ConfigDirectoryFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

}  // namespace qorvex::settings
