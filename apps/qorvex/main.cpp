// Entry point of the command `qorvex`: dispatches to its subcommands.
#include <iostream>
#include <string>
#include <vector>

#include "apps/qorvex/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: qorvex analyse [options] PATH...   measure a project, print the result tables\n"
    "       qorvex inspect [options] PATH...   print the object model as the environment presents it\n"
    "       qorvex --help | --version\n"
    "\n"
    "PATH is a .vbp, a .vbg or a directory holding .vbp files.\n"
    "\n"
    "analyse options:\n"
    "  --project NAME             the project to measure (default: the first)\n"
    "  --module NAME              measure this component only (default: \"(alle Module)\")\n"
    "  --format text|tsv|json     output format (default: text)\n"
    "  --table procedures|averages|modules   print only this table\n"
    "  --encoding NAME            code page of files that are not UTF-8 (default: WINDOWS-1252)\n"
    "  -o, --output FILE          write the output to FILE\n"
    "  -q, --quiet                no progress display\n"
    "\n"
    "inspect options: --encoding NAME, -o FILE\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return qorvex::cli::kExitUsage;
  }
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return qorvex::cli::kExitOk;
  }
  if (command == "--version") {
    std::cout << "qorvex 0.1.0\n";
    return qorvex::cli::kExitOk;
  }
  if (command == "analyse")
    return qorvex::cli::RunAnalyse(args, qorvex::cli::Teardown::kLeftToExit);
  if (command == "inspect") return qorvex::cli::RunInspect(args);
  std::cerr << "qorvex: unknown command '" << command << "'\n" << kUsage;
  return qorvex::cli::kExitUsage;
}
