// The XDG base directory rules for the configuration folder.
#include "platform/settings/config_dir.h"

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

}  // namespace qorvex::settings
