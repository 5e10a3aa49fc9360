// Files a run is held to, and names on disk, written by someone else: what
// they hold reaches the terminal and the outputs only fit for display
// (escape sequences and invalid UTF-8 as U+FFFD, long values cut), and each
// run ends as stated within bounds on its memory and time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/apps/qorvex/xml_reader.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// A folder name that sets a terminal's title and is no UTF-8.
const std::string kFolder = "e\x1b]0;t\x07\xff";
const std::string kShownFolder = "e" + R + "]0;t" + R + R;

class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write(kFolder + "/m.bas",
               "Attribute VB_Name = \"M\"\r\nSub S(n)\r\nIf n Then n = 1\r\nEnd Sub\r\n");
    dir_.Write(kFolder + "/P.vbp", "Type=Exe\r\nModule=M; m.bas\r\n");
    setup_.working_folder = dir_.path();
    setup_.bounds.cpu_seconds = 10;
    setup_.bounds.wall_seconds = 60;
  }
  // `qorvex analyse -q --no-timing OPTIONS` on the project, run in the scratch folder.
  ProcessRun Analyse(std::vector<std::string> options) const {
    options.insert(options.begin(), {"analyse", "-q", "--no-timing"});
    options.push_back(kFolder + "/P.vbp");
    return RunQorvexProcess(options, setup_);
  }
  ScratchDir dir_;
  ProcessSetup setup_;
};

TEST_F(HostileFilesTest, NamesOnDiskReachTheFindingsOnlyFitForDisplay) {
  const ProcessRun warnings = Analyse({"--limit", "McCabe=1", "--format", "warnings"});
  EXPECT_EQ(warnings.status, 3);
  EXPECT_EQ(warnings.out,
            kShownFolder + "/m.bas:2:1: warning: McCabe 2 exceeds 1 [McCabe] (S)\n");
  EXPECT_EQ(warnings.err, "");

  const ProcessRun text = Analyse({"--limit", "McCabe=1"});
  EXPECT_EQ(text.status, 3);
  EXPECT_NE(text.out.find("\n" + kShownFolder + "/m.bas:2: M.S: McCabe 2 exceeds 1\n"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find_first_of("\x1b\x07\xff"), std::string::npos);

  const ProcessRun checkstyle = Analyse({"--limit", "McCabe=1", "--format", "checkstyle"});
  std::string problem;
  const std::optional<XmlElement> document = ParseXml(checkstyle.out, problem);
  ASSERT_TRUE(document) << problem;
  ASSERT_EQ(document->children.size(), 1u);
  EXPECT_EQ(document->children[0].attributes.at("name"), kShownFolder + "/m.bas");
}

TEST_F(HostileFilesTest, ValuesFromALimitsFileOrTheCommandLineAreEchoedFitForDisplay) {
  struct Case {
    std::string limits, err;
  } const cases[] = {
      {"\x1b]0;owned\x07 = 3\n",
       "qorvex: L:1: no column '" + R + "]0;owned" + R + "' to limit (did you mean Comment?)\n"},
      {"McCabe = \x1b[2J\n",
       "qorvex: L:1: the limit of McCabe is a whole number, not '" + R + "[2J'\n"},
      {std::string("Mc\0Cabe = 3\n", 12),
       "qorvex: L:1: no column 'Mc" + R + "Cabe' to limit (did you mean McCabe?)\n"},
      // A long value is cut, and too long for a suggestion.
      {std::string(1 << 20, 'x') + " = 3\n",
       "qorvex: L:1: no column '" + std::string(64, 'x') + "... (1048576 bytes)' to limit\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err.substr(0, 60));
    dir_.Write("L", c.limits);
    const ProcessRun run = Analyse({"--limit-file", "L"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  const ProcessRun sort = Analyse({"--sort", "\x1b[2J"});
  EXPECT_EQ(sort.status, 2);
  EXPECT_EQ(sort.err, "qorvex: --sort: no column '" + R +
                          "[2J' to sort by (did you mean Par?)\nTry 'qorvex --help'.\n");
  const ProcessRun option = Analyse({"--\x1b[2J"});
  EXPECT_EQ(option.status, 2);
  EXPECT_EQ(option.err, "qorvex: unknown option '--" + R + "[2J'\nTry 'qorvex --help'.\n");
}

}  // namespace
}  // namespace qorvex::testing
