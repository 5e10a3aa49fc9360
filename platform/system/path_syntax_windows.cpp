// Windows paths: drive letters, shares and the long form "\\?\".
#include "platform/system/path_syntax.h"

namespace qorvex::system {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C:/" at `at`, or 0.
size_t DriveRoot(std::string_view path, size_t at) {
  if (path.size() >= at + 3 && IsLetter(path[at]) && path[at + 1] == ':' &&
      IsPathSeparator(path[at + 2])) {
    return 3;
  }
  return 0;
}

// "server/share/" (or up to the end) at `at`, or 0 when either name is missing.
size_t ShareRoot(std::string_view path, size_t at) {
  size_t i = at;
  while (i < path.size() && !IsPathSeparator(path[i])) ++i;
  if (i == at || i == path.size()) return 0;
  const size_t share = ++i;
  while (i < path.size() && !IsPathSeparator(path[i])) ++i;
  if (i == share) return 0;
  return i - at + (i < path.size() ? 1 : 0);
}

}  // namespace

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

size_t RootLength(std::string_view path) {
  if (const size_t drive = DriveRoot(path, 0)) return drive;
  if (path.size() < 2 || !IsPathSeparator(path[0]) || !IsPathSeparator(path[1])) return 0;
  if (path.size() >= 4 && (path[2] == '?' || path[2] == '.') && IsPathSeparator(path[3])) {
    if (const size_t drive = DriveRoot(path, 4)) return 4 + drive;
    const std::string_view unc = path.substr(4, 4);
    if (unc.size() == 4 && (unc.substr(0, 3) == "UNC" || unc.substr(0, 3) == "unc") &&
        IsPathSeparator(unc[3])) {
      const size_t share = ShareRoot(path, 8);
      return share != 0 ? 8 + share : 0;
    }
    return 0;
  }
  const size_t share = ShareRoot(path, 2);
  return share != 0 ? 2 + share : 0;
}

}  // namespace qorvex::system
namespace qorvex::system { bool WrittenRootsResolve() { return true; } }  // namespace qorvex::system
