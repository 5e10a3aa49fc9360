// `qorvex` itself: the usage text lists what --format and --table take, a
// value outside those lists is wrong usage, and the dispatch to the
// subcommands.
#include "apps/qorvex/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qorvex/commands.h"
#include "report/formats/output_choices.h"

namespace qorvex {
namespace {

// What one in-process run leaves behind. The two streams are held apart so a test can pin which of
// them a message goes to.
struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs the command line inside the test process, with `args` as they stand after the program name.
// Both captures must be fetched before the next call: gtest allows one capturer per stream at a
// time.
CommandRun RunQorvex(std::vector<std::string> args) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  CommandRun run;
  run.status = cli::RunCommandLine(std::move(args));
  run.out = ::testing::internal::GetCapturedStdout();
  run.err = ::testing::internal::GetCapturedStderr();
  return run;
}

// The line of the usage text that begins with `option`.
std::string UsageLine(const std::string& usage, const std::string& option) {
  // The line break and two spaces tie the match to the start of an option's line; the space behind
  // it keeps a longer option with the same beginning from matching.
  const size_t start = usage.find("\n  " + option + " ");
  if (start == std::string::npos) return "";
  // `start` is the line break itself. With breaks at 10 and 40 this takes 29 characters from 11,
  // so neither break is in the result.
  return usage.substr(start + 1, usage.find('\n', start + 1) - start - 1);
}

TEST(CommandLineTest, UsageListsEveryFormatAndTable) {
  const std::string usage = cli::Usage();
  EXPECT_EQ(UsageLine(usage, "--format"),
            "  --format text|tsv|json|csv|warnings|sarif|checkstyle|html|gitlab|sonar|markdown   "
            "output format (default: text)");
  EXPECT_EQ(UsageLine(usage, "--table"),
            "  --table procedures|averages|modules   print only this table");
  // Meanings stand in one column.
  EXPECT_EQ(UsageLine(usage, "--project"),
            "  --project NAME|PATH|#N     the project to measure, by name, by .vbp file");
  EXPECT_EQ(RunQorvex({"--help"}).out, usage);
}

TEST(CommandLineTest, AnUnknownFormatOrTableIsWrongUsageNamingTheChoices) {
  const CommandRun format = RunQorvex({"analyse", "--format", "xml", "project.vbp"});
  EXPECT_EQ(format.status, cli::kExitUsage);
  EXPECT_EQ(format.err,
            "qorvex: unknown format 'xml' (text, tsv, json, csv, warnings, sarif, checkstyle, "
            "html, gitlab, sonar or markdown)\n");
  // A near miss on purpose: `Module` is not taken for `modules`.
  const CommandRun table = RunQorvex({"analyse", "--table", "Module", "project.vbp"});
  EXPECT_EQ(table.status, cli::kExitUsage);
  EXPECT_EQ(table.err, "qorvex: unknown table 'Module' (procedures, averages or modules)\n");
  EXPECT_EQ(RunQorvex({"analyse", "--format"}).status, cli::kExitUsage);  // no value
}

TEST(CommandLineTest, Dispatch) {
  // Without arguments the usage text goes to standard error with a failing status, while --help
  // prints the same text to standard output.
  const CommandRun none = RunQorvex({});
  EXPECT_EQ(none.status, cli::kExitUsage);
  EXPECT_EQ(none.err, cli::Usage());
  const CommandRun unknown = RunQorvex({"measure"});
  EXPECT_EQ(unknown.status, cli::kExitUsage);
  EXPECT_EQ(unknown.err, "qorvex: unknown command 'measure'\nTry 'qorvex --help'.\n");
  EXPECT_EQ(RunQorvex({"--version"}).out, "qorvex 0.1.0\n");
  EXPECT_EQ(RunQorvex({"inspect"}).status, cli::kExitUsage);  // no PATH
}

}  // namespace
}  // namespace qorvex
