// The pieces every help text is made of: the options with their meanings in
// one column, the conventions of the command line, the exit statuses.
#pragma once

#include <string>
#include <vector>

#include "apps/qorvex/option_reader.h"

namespace qorvex::cli {

// One line per option: "  -o, --output FILE          write the output ...".
std::string OptionLines(const std::vector<OptionSpec>& specs);

extern const char kPathOperand[];  // what PATH may be
extern const char kConventions[];  // --name=VALUE, bundling, --

struct ExitStatusText {
  int status;
  std::string meaning;
};
std::string ExitStatusLines(const std::vector<ExitStatusText>& statuses);

// A command's help: its usage line, what it does, what PATH may be, its
// options, the conventions and its exit statuses.
std::string CommandHelp(const std::string& command, const std::string& description,
                        const std::vector<OptionSpec>& specs,
                        const std::vector<ExitStatusText>& statuses);

}  // namespace qorvex::cli
