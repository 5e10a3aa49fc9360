// The usage text, with the formats and tables `analyse` takes listed from
// their tables, and the dispatch to the subcommands.
#include "apps/qorvex/command_line.h"

#include <iostream>
#include <string_view>

#include "apps/qorvex/commands.h"
#include "apps/qorvex/output_choices.h"

namespace qorvex::cli {
namespace {

// An option and its meaning, the meanings aligned in one column; an option
// too long for its column is followed by three blanks.
std::string OptionLine(const std::string& option, std::string_view meaning) {
  constexpr size_t kOptionColumn = 27;
  std::string line = "  " + option;
  line.append(option.size() + 2 <= kOptionColumn ? kOptionColumn - option.size() : 3, ' ');
  line += meaning;
  return line + "\n";
}

}  // namespace

std::string Usage() {
  return "usage: qorvex analyse [options] PATH...   measure a project, print the result tables\n"
         "       qorvex inspect [options] PATH...   print the object model as the environment "
         "presents it\n"
         "       qorvex --help | --version\n"
         "\n"
         "PATH is a .vbp, a .vbg or a directory holding .vbp files.\n"
         "\n"
         "analyse options:\n" +
         OptionLine("--project NAME", "the project to measure (default: the first)") +
         OptionLine("--module NAME", "measure this component only (default: \"(alle Module)\")") +
         OptionLine("--format " + ChoiceNames(kOutputFormats, "|", "|"),
                    "output format (default: " + std::string(kOutputFormats[0].name) + ")") +
         OptionLine("--table " + ChoiceNames(kTableChoices, "|", "|"), "print only this table") +
         OptionLine("--encoding NAME",
                    "code page of files that are not UTF-8 (default: WINDOWS-1252)") +
         OptionLine("-o, --output FILE", "write the output to FILE") +
         OptionLine("-q, --quiet", "no progress display") +
         "\n"
         "inspect options: --encoding NAME, -o FILE\n";
}

int RunCommandLine(std::vector<std::string> args) {
  if (args.empty()) {
    std::cerr << Usage();
    return kExitUsage;
  }
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h") {
    std::cout << Usage();
    return kExitOk;
  }
  if (command == "--version") {
    std::cout << "qorvex 0.1.0\n";
    return kExitOk;
  }
  if (command == "analyse") return RunAnalyse(args, Teardown::kLeftToExit);
  if (command == "inspect") return RunInspect(args);
  std::cerr << "qorvex: unknown command '" << command << "'\n" << Usage();
  return kExitUsage;
}

}  // namespace qorvex::cli
