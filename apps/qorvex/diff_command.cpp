// `qorvex diff OLD NEW`: two baselines that --save-baseline wrote, side by
// side.
#include <string>
#include <vector>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/help_text.h"
#include "apps/qorvex/option_reader.h"
#include "apps/qorvex/output_target.h"
#include "report/baselines/baseline_diff.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// What a format writes: the changes, the two files, and whether the
// baselines hold several projects.
struct Compared {
  // The members are references, so a Compared is good only while the lists and names it was made
  // from live; RunDiff builds one as a temporary for a single write call.
  const std::vector<EntryChange>& changes;
  const std::string& old_file;
  const std::string& new_file;
  bool several_projects;
};

struct DiffFormat {
  std::string_view name;
  std::string (*write)(const Compared& compared);
};

// The three writers share one signature so that kDiffFormats can hold them, and each passes on
// just what its format takes: only the text needs several_projects, only the json the file names.
std::string WriteText(const Compared& c) { return DiffText(c.changes, c.several_projects); }
std::string WriteTsv(const Compared& c) { return DiffTsv(c.changes); }
std::string WriteJson(const Compared& c) { return DiffJson(c.changes, c.old_file, c.new_file); }

// The first is the default.
constexpr DiffFormat kDiffFormats[] = {
    {"text", WriteText},
    {"tsv", WriteTsv},
    {"json", WriteJson},
};

// Read by both RunDiff and DiffHelp, so the options accepted and the options shown cannot drift
// apart. A letter of 0 means the option has no short form.
std::vector<OptionSpec> DiffOptionSpecs() {
  return {
      {"format", 0, "text|tsv|json", "output format (default: text)"},
      {"output", 'o', "FILE", "write to FILE; - is standard output (default: -)"},
      {"exit-code", 0, "", "end with status 3 when the baselines differ"},
      {"help", 'h', "", "show this help and exit"},
  };
}

// Hands back the status so that a caller can report and return in one statement.
int WrongUsage(const std::string& problem) {
  PrintUsageError(problem);
  return kExitUsage;
}

}  // namespace

// Put together from the pieces in help_text.h instead of by CommandHelp, whose usage line and
// operand text speak of PATH, where this command takes exactly two files.
std::string DiffHelp() {
  return "usage: qorvex diff [options] OLD NEW\n\n"
         "Compares two baselines that 'qorvex analyse --save-baseline FILE' wrote: per\n"
         "procedure and module, those added, removed, and the values that changed with\n"
         "their deltas. Entries are matched by project, module, procedure name and kind.\n"
         "\noptions:\n" +
         OptionLines(DiffOptionSpecs()) + "\n" + kConventions + "\n" +
         ExitStatusLines({
             {0,
              "the comparison was written (also when the baselines differ, unless\n"
              "--exit-code is given)"},
             {1, "the output could not be written"},
             {2, "wrong usage, or a baseline that cannot be read or is none"},
             {3, "with --exit-code: the comparison was written, and the baselines differ"},
         });
}

int RunDiff(const std::vector<std::string>& args) {
  const std::vector<OptionSpec> specs = DiffOptionSpecs();
  const std::optional<Arguments> read = ReadArguments(args, specs);
  if (!read) return kExitUsage;
  // Answered before the operands are counted, so --help works without naming any baselines.
  if (read->help) return WriteOutput("", DiffHelp());
  const DiffFormat* format = &kDiffFormats[0];
  std::string output;
  bool exit_code = false;
  // Options are applied in the order given, so the last --format or --output wins.
  for (const GivenOption& given : read->options) {
    if (given.spec->name == "output") {
      output = given.value;
    } else if (given.spec->name == "exit-code") {
      exit_code = true;
    } else if (given.spec->name == "format") {
      // Null marks a name not yet found. An unknown one returns below, so the pointer is set again
      // before it is used for writing.
      format = nullptr;
      for (const DiffFormat& f : kDiffFormats) {
        if (f.name == given.value) format = &f;
      }
      if (format == nullptr) {
        PrintError("unknown format '" + EchoedValue(given.value) + "' (text, tsv or json)");
        return kExitUsage;
      }
    }
  }
  // Checked after the options, so an unknown format is reported first. One operand gives "not 1
  // file", three give "not 3 files".
  if (read->operands.size() != 2) {
    const size_t given = read->operands.size();
    return WrongUsage("diff compares two baselines: OLD and NEW, not " + std::to_string(given) +
                      (given == 1 ? " file" : " files"));
  }
  const std::string& old_file = read->operands[0];
  const std::string& new_file = read->operands[1];
  Baseline old_values, new_values;
  std::string problem;
  // The || stops at the first failure: when OLD cannot be read, NEW is not tried, and problem
  // tells of OLD alone.
  if (!ReadBaseline(kUserFiles, old_file, old_values, problem) ||
      !ReadBaseline(kUserFiles, new_file, new_values, problem)) {
    PrintError(problem);
    return kExitUsage;
  }
  const std::vector<EntryChange> changes = DiffBaselines(old_values, new_values);
  const int status = WriteOutput(
      output, format->write({changes, old_file, new_file, SeveralProjects(old_values, new_values)}));
  // As analyse ends with 3 for a value above its limit: 1 stays "could not
  // be written".
  if (status == kExitOk && exit_code && !changes.empty()) return kExitOverLimit;
  return status;
}

}  // namespace qorvex::cli
