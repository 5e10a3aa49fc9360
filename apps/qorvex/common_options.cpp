// The common options and the reading of a subcommand's command line.
#include "apps/qorvex/common_options.h"

#include <charconv>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/encoding_check.h"
#include "apps/qorvex/output_target.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// More threads than any machine has cores only cost memory.
constexpr int64_t kMaxJobs = 1024;

// Ties the word given to --warnings to its level. The words are also written out in the error
// message of ApplyCommonOption and in CommonOptionSpecs(), which must follow when a row is added.
struct WarningChoice {
  std::string_view name;
  WarningLevel level;
};
constexpr WarningChoice kWarningChoices[] = {
    {"none", WarningLevel::kNone}, {"some", WarningLevel::kSome}, {"all", WarningLevel::kAll}};

// False after printing the problem.
bool ApplyCommonOption(const GivenOption& given, CommonOptions& o) {
  // ParseCommand passes only options named in CommonOptionSpecs(), and never help, for which it
  // returns earlier. A name without a branch here is accepted and has no effect, so a new common
  // option needs its own branch.
  const std::string& name = given.spec->name;
  if (name == "encoding") {
    // An empty text means the name is usable. Checking it here ends the command before any file is
    // loaded.
    const std::string problem = EncodingProblem(given.value);
    if (!problem.empty()) {
      PrintError(problem);
      return false;
    }
    o.encoding = given.value;
  } else if (name == "output") {
    o.output = given.value;
  } else if (name == "jobs") {
    const std::string& value = given.value;
    int64_t jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    // The whole value must be a number: "8x" stops from_chars early and is refused. So is 0,
    // although it is the default in CommonOptions and means one thread per core; that is had by
    // leaving the option out.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || jobs < 1 ||
        jobs > kMaxJobs) {
      PrintUsageError("--jobs takes a number of threads from 1 to " + std::to_string(kMaxJobs) +
                      ", not '" + value + "'");
      return false;
    }
    o.jobs = jobs;
  } else if (name == "quiet") {
    o.quiet = true;
  } else if (name == "strict") {
    o.strict = true;
  } else if (name == "warnings") {
    // The word must match exactly, case included.
    for (const WarningChoice& choice : kWarningChoices) {
      if (choice.name == given.value) {
        o.warnings = choice.level;
        return true;
      }
    }
    PrintError("unknown warning level '" + EchoedValue(given.value) + "' (none, some or all)");
    return false;
  }
  return true;
}

}  // namespace

// A 0 in the second place means the option has no short letter, and an empty third place that it
// takes no value.
std::vector<OptionSpec> CommonOptionSpecs() {
  return {
      {"encoding", 0, "NAME", "code page of files not in UTF-8\n(default: WINDOWS-1252)"},
      {"output", 'o', "FILE", "write to FILE; - is standard output (default: -)"},
      {"jobs", 'j', "N", "threads that load and measure\n(default: one per core)"},
      {"quiet", 'q', "", "no progress display"},
      {"warnings", 0, "none|some|all", "load warnings to show (default: some, the first 20)"},
      {"strict", 0, "", "exit status 2 when an input or a component file\ncould not be loaded"},
      {"help", 'h', "", "show this help and exit"},
  };
}

ParseOutcome ParseCommand(const std::vector<std::string>& args,
                          const std::vector<OptionSpec>& specs, const std::string& command,
                          CommonOptions& common,
                          const std::function<bool(const GivenOption&)>& own) {
  const std::optional<Arguments> read = ReadArguments(args, specs);
  if (!read) return ParseOutcome::kWrongUsage;
  // Help is settled before any value is looked at, so "--jobs 0 --help" shows the help and a
  // missing PATH does not matter.
  if (read->help) return ParseOutcome::kHelp;
  const std::vector<OptionSpec> common_specs = CommonOptionSpecs();
  // Options are applied in the order given, so the last of a repeated one counts: "-j 2 -j 4"
  // leaves 4.
  for (const GivenOption& given : read->options) {
    bool is_common = false;
    // Told apart by name, not by position in `specs`. A subcommand's own option with the name of a
    // common one would therefore never reach `own`.
    for (const OptionSpec& spec : common_specs)
      is_common = is_common || spec.name == given.spec->name;
    // The first value refused ends the reading; whoever refused it has printed why. Options before
    // it have already changed `common`, which should not be used after kWrongUsage.
    if (!(is_common ? ApplyCommonOption(given, common) : own(given))) {
      return ParseOutcome::kWrongUsage;
    }
  }
  common.paths = read->operands;
  if (common.paths.empty()) {
    PrintUsageError(command + " needs at least one PATH (a .vbp, a .vbg or a directory)");
    return ParseOutcome::kWrongUsage;
  }
  return ParseOutcome::kRun;
}

// `help` is passed as a function so that its text is built only when it is to be shown. The status
// is then that of writing it, which can fail like any output.
std::optional<int> EndBeforeRunning(ParseOutcome outcome, std::string (*help)()) {
  switch (outcome) {
    case ParseOutcome::kWrongUsage:
      return kExitUsage;
    case ParseOutcome::kHelp:
      return WriteOutput("", help());
    case ParseOutcome::kRun:
      break;
  }
  return std::nullopt;
}

}  // namespace qorvex::cli
