// What every subcommand takes besides its own options: the encoding, the
// output, the threads, the progress display, the load warnings, --strict, help and the
// paths; and reading a subcommand's command line with them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/option_reader.h"

namespace qorvex::cli {

enum class WarningLevel { kNone, kSome, kAll };

struct CommonOptions {
  std::string encoding = "WINDOWS-1252";
  std::string output;  // empty: standard output
  bool quiet = false;
  int64_t jobs = 0;  // threads that load and measure; 0 for one per core
  WarningLevel warnings = WarningLevel::kSome;
  bool strict = false;  // a load problem makes the exit status 2
  std::vector<std::string> paths;
};

// In the order the help lists them, -h/--help last.
std::vector<OptionSpec> CommonOptionSpecs();

enum class ParseOutcome { kRun, kHelp, kWrongUsage };

// Reads `args` by `specs`, the subcommand's own followed by the common ones.
// Common options go into `common`; `own` takes each of the others and
// returns false after printing what is wrong with its value. At least one
// path is needed to run.
ParseOutcome ParseCommand(const std::vector<std::string>& args,
                          const std::vector<OptionSpec>& specs, const std::string& command,
                          CommonOptions& common,
                          const std::function<bool(const GivenOption&)>& own);

// The exit status a command ends with before it runs: after printing `help`
// when it was asked for, or on wrong usage; none when it is to run.
std::optional<int> EndBeforeRunning(ParseOutcome outcome, std::string (*help)());

}  // namespace qorvex::cli
