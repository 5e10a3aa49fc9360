// The command line's arguments in UTF-8, whatever the system hands over.
#pragma once

#include <string>
#include <vector>

namespace qorvex::system {

// The arguments after the program's name. On Windows they are read again
// as UTF-16 from the system, since main's are in the ANSI code page, which
// cannot hold a name such as "Ü" or "数" on every machine.
std::vector<std::string> CommandArguments(int argc, char** argv);

}  // namespace qorvex::system
