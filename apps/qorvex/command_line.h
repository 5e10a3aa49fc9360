// The command `qorvex` as the process runs it: the usage text and the
// dispatch to the subcommands.
#pragma once

#include <string>
#include <vector>

namespace qorvex::cli {

std::string Usage();

// Runs the command for the arguments after the program's name and returns
// the exit status. `analyse` leaves its objects to the end of the process.
int RunCommandLine(std::vector<std::string> args);

}  // namespace qorvex::cli
