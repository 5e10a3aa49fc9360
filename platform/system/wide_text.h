// Windows only: the program keeps text and paths in UTF-8, the system's
// wide-character calls take UTF-16; these convert at that edge.
#pragma once

#include <string>
#include <string_view>

namespace qorvex::system {

// Invalid UTF-8 becomes U+FFFD, an unpaired surrogate the same on the way back.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A UTF-8 path as the wide file calls take it: '/' as '\'; a path too long
// for the classic limit made absolute under "\\?\" (or "\\?\UNC\").
std::wstring NativePath(const std::string& path);

// The text of a system error code: the C library's words for the codes that
// have an errno (so that messages read as on Linux), the system's otherwise.
std::string ErrorText(unsigned long code);

}  // namespace qorvex::system
