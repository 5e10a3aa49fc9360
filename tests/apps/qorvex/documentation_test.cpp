// The help, the manual page and the README describe the same command: every
// option the help lists, with its choices, and every exit status.
#include <gtest/gtest.h>

#include <string>

#include "apps/qorvex/analyse_options.h"
#include "apps/qorvex/commands.h"
#include "report/text/version.h"
#include "tests/support/test_files.h"

namespace qorvex {
namespace {

// troff writes a minus sign as \-.
std::string Troff(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(DocumentationTest, HelpManualPageAndReadmeListTheSameOptions) {
  const std::string man = testing::ReadFile(QORVEX_SOURCE_DIR "/docs/qorvex.1");
  const std::string readme = testing::ReadFile(QORVEX_SOURCE_DIR "/README.md");
  ASSERT_FALSE(man.empty());
  ASSERT_FALSE(readme.empty());
  const std::string help = cli::AnalyseHelp() + cli::InspectHelp();
  for (const cli::OptionSpec& spec : cli::AnalyseOptionSpecs()) {
    SCOPED_TRACE(spec.name);
    std::string option = "--" + spec.name;
    if (spec.letter != 0) option = std::string("-") + spec.letter + ", " + option;
    EXPECT_NE(help.find("\n  " + option), std::string::npos);
    // The manual page: each option as the tag of a paragraph, its value in
    // italics, the bars between choices in roman.
    const std::string in_man =
        Troff("--" + spec.name) +
        (spec.value.empty() ? "\n" : " \" " + Replaced(spec.value, "|", "\\fR|\\fP") + "\"");
    EXPECT_NE(man.find(in_man), std::string::npos) << in_man;
    // The README: a row of an options table, choices with their pipes escaped.
    std::string in_readme = "| `" + option;
    if (!spec.value.empty()) in_readme += " " + Replaced(spec.value, "|", "\\|");
    EXPECT_NE(readme.find(in_readme + "` |"), std::string::npos) << in_readme;
  }
  for (const std::string status : {"0", "1", "2", "3", "130"}) {
    EXPECT_NE(help.find("\n  " + status + " "), std::string::npos) << status;
    EXPECT_NE(man.find("\n.B " + status + "\n"), std::string::npos) << status;
  }
  EXPECT_NE(readme.find("Exit status: 0 "), std::string::npos);
  EXPECT_NE(readme.find("; 130 cancelled."), std::string::npos);
  EXPECT_NE(man.find("\n.TH QORVEX 1 \"\" \"qorvex " + std::string(cli::kVersion) + "\""),
            std::string::npos);
}

}  // namespace
}  // namespace qorvex
