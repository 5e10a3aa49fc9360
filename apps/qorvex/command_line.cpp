// The usage text, with the options `analyse` takes listed from their tables,
// and the dispatch to the subcommands.
#include "apps/qorvex/command_line.h"

#include <iostream>

#include "apps/qorvex/analyse_options.h"
#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/help_text.h"
#include "apps/qorvex/output_target.h"
#include "report/text/version.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// Prints the problem and hands back the status, so that each wrong call below can end in one
// return.
int WrongUsage(const std::string& problem) {
  PrintUsageError(problem);
  return kExitUsage;
}

}  // namespace

// The common options are not listed again for inspect. The words "from --encoding on" hold only
// while encoding stays the first entry of CommonOptionSpecs() and the common options end the list
// of analyse.
std::string Usage() {
  return std::string(
             "usage: qorvex analyse [options] PATH...   measure a project, print the result "
             "tables\n"
             "       qorvex inspect [options] PATH...   print the object model as the "
             "environment presents it\n"
             "       qorvex diff [options] OLD NEW      compare two baselines of "
             "analyse --save-baseline\n"
             "       qorvex lsp                         a language server for editors, on "
             "standard input and output\n"
             "       qorvex --help [COMMAND] | --version\n"
             "\n") +
         kPathOperand + "\nanalyse options:\n" + OptionLines(AnalyseOptionSpecs()) +
         "\ninspect options: those of analyse from --encoding on\n"
         "diff options: --format text|tsv|json, -o FILE\n\n" +
         kConventions +
         "'qorvex analyse --help', 'qorvex inspect --help', 'qorvex diff --help' and\n"
         "'qorvex lsp --help' describe each command.\n\n" +
         ExitStatusLines({
             {0, "done"},
             {1, "the run failed, or the output could not be written"},
             {2,
              "wrong usage, nothing loaded, or no such project or module; with\n"
              "--strict also an input or a component file that could not be loaded"},
             {3, "analyse: a value above its limit (see 'qorvex analyse --help')"},
             {130, "cancelled by Ctrl-C"},
         });
}

int RunCommandLine(std::vector<std::string> args) {
  if (args.empty()) {
    // Here the usage text tells of a mistake, so it goes to standard error with kExitUsage; when
    // asked for by --help it goes through WriteOutput as the command's result.
    std::cerr << Usage();
    return kExitUsage;
  }
  std::string command = args.front();
  // From here on `args` holds only what follows the command, which is what the subcommands expect.
  args.erase(args.begin());
  // --help and --version may be cut short as any long option may.
  if (command.size() > 2 && command.starts_with("--")) {
    // "--ver" becomes "--version" and "--h" becomes "--help". The two differ from their third
    // character on, and the length test above keeps a bare "--" from matching both. Only the first
    // argument is completed: in "--help --ver" the second word is reported as an unknown command.
    for (const std::string_view full : {"--help", "--version"}) {
      if (full.starts_with(command)) command = full;
    }
  }
  // The objects may be left behind here because the process ends once the status is returned;
  // other callers get Teardown::kDestroy by default.
  if (command == "analyse") return RunAnalyse(args, Teardown::kLeftToExit);
  if (command == "inspect") return RunInspect(args);
  if (command == "diff") return RunDiff(args);
  if (command == "lsp") return RunLsp(args);
  // "-h" is compared as it stands, since the completion above applies only to words that start
  // with "--".
  const auto is_help = [](const std::string& arg) { return arg == "--help" || arg == "-h"; };
  // Help asked for beside the version is given, as GNU programs give it.
  if (args.size() == 1 && ((is_help(command) && args[0] == "--version") ||
                           (command == "--version" && is_help(args[0])))) {
    return WriteOutput("", Usage());
  }
  // The pair of help and version was dealt with above, so a single argument left here can only be
  // meant as a command's name.
  if (is_help(command)) {
    if (args.size() > 1) return WrongUsage(command + " takes one COMMAND at most");
    if (args.empty()) return WriteOutput("", Usage());
    if (args[0] == "analyse") return WriteOutput("", AnalyseHelp());
    if (args[0] == "inspect") return WriteOutput("", InspectHelp());
    if (args[0] == "diff") return WriteOutput("", DiffHelp());
    if (args[0] == "lsp") return WriteOutput("", LspHelp());
    return WrongUsage("unknown command '" + EchoedValue(args[0]) + "'");
  }
  if (command == "--version") {
    if (!args.empty()) return WrongUsage("--version takes no operands");
    return WriteOutput("", std::string("qorvex ") + kVersion + "\n");
  }
  // A lone "-" is not taken for an option and falls through to the unknown command below. The
  // length test also keeps an empty argument from being indexed.
  if (command.size() > 1 && command[0] == '-')
    return WrongUsage("unknown option '" + EchoedValue(command) + "'");
  return WrongUsage("unknown command '" + EchoedValue(command) + "'");
}

}  // namespace qorvex::cli
