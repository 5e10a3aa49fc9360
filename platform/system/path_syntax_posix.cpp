// POSIX paths: '/' alone separates, and a leading '/' is the one root.
#include "platform/system/path_syntax.h"

namespace qorvex::system {

bool IsPathSeparator(char c) { return c == '/'; }

size_t RootLength(std::string_view path) { return !path.empty() && path[0] == '/' ? 1 : 0; }

}  // namespace qorvex::system
namespace qorvex::system { bool WrittenRootsResolve() { return false; } }  // namespace qorvex::system
