// The user's configuration folder from the environment.
#include "platform/settings/config_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace qorvex::settings {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// `base` and `below` joined by one slash, however many `base` ends with.
std::string Join(std::string base, const char* below) {
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (base.back() != '/') base += '/';
  return base + below;
}

}  // namespace

std::optional<std::string> ConfigDirectoryFrom(const char* xdg_config_home, const char* home) {
  if (IsAbsolute(xdg_config_home)) return Join(xdg_config_home, "qorvex");
  if (IsAbsolute(home)) return Join(home, ".config/qorvex");
  return std::nullopt;
}

std::optional<std::string> UserConfigDirectory() {
  const char* home = std::getenv("HOME");
  if (home == nullptr) {
    if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
  }
  return ConfigDirectoryFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

}  // namespace qorvex::settings
