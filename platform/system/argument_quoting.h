// Windows only: a command line is one string that the child's C library
// splits back into arguments; this quotes one so that it comes back as given.
#pragma once

#include <string>

namespace qorvex::system {

// Quoted when it holds a blank, a tab or a quote or is empty; backslashes
// doubled only where a quote follows them (CommandLineToArgvW's rules).
std::wstring QuotedArgument(const std::wstring& argument);

}  // namespace qorvex::system
