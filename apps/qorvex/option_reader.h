// Reading a subcommand's arguments by the GNU conventions: `--name VALUE`
// and `--name=VALUE`, a long name cut to a prefix no other option has
// (`--form=tsv`), short options that bundle (`-qo FILE`, `-oFILE`), options
// and operands in any order, and `--` ending the options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorvex::cli {

struct OptionSpec {
  std::string name;     // the long name, without "--"
  char letter = 0;      // the short name; 0 when there is none
  std::string value;    // what the value is, as the help shows it ("FILE"); empty for a switch
  std::string meaning;  // one line of help, its default included
};

struct GivenOption {
  const OptionSpec* spec;
  std::string value;  // empty for a switch
};

struct Arguments {
  std::vector<GivenOption> options;  // in the order given
  std::vector<std::string> operands;
  bool help = false;  // -h or --help came before any problem: nothing else counts
};

// None after printing the problem (an unknown option, a missing value, a
// value for a switch) and where to find help. `specs` must hold "help".
std::optional<Arguments> ReadArguments(const std::vector<std::string>& args,
                                       const std::vector<OptionSpec>& specs);

// The line that follows every complaint about the command line.
inline constexpr char kTryHelp[] = "Try 'qorvex --help'.\n";

}  // namespace qorvex::cli
