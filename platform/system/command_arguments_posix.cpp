// POSIX hands the arguments over as bytes, which are UTF-8 here.
#include "platform/system/command_arguments.h"

namespace qorvex::system {

std::vector<std::string> CommandArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

}  // namespace qorvex::system
