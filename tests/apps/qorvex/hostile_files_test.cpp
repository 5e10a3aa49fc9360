// Files a run is held to, and names on disk, written by someone else: what
// they hold reaches the terminal and the outputs only fit for display
// (escape sequences and invalid UTF-8 as U+FFFD, long values cut), and each
// run ends as stated within bounds on its memory and time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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
      {std::string(100000, 'x') + " = 3\n",
       "qorvex: L:1: no column '" + std::string(64, 'x') + "... (100000 bytes)' to limit\n"},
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

// Every file a run reads besides the project is read only when it is a
// regular file of a bounded size: a named pipe would block the open for
// ever, a device or a link to one would be read without end, and a folder
// would read as nothing, a false success.
TEST_F(HostileFilesTest, OnlyRegularFilesOfABoundedSizeAreRead) {
  ASSERT_EQ(::mkfifo((dir_.path() + "/pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir_.path() + "/zero");
  std::filesystem::create_directory(dir_.path() + "/folder");
  dir_.Write("huge", std::string((1 << 20) + 1, '#'));
  // Its size told, its blocks never written.
  std::filesystem::resize_file(dir_.Write("huge.json", ""), (size_t{512} << 20) + 1);
  struct Case {
    std::string file, reason;
  } const cases[] = {
      {"pipe", "it is a named pipe"},
      {"zero", "it is a device"},
      {"folder", "it is a directory"},
      {"none", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ProcessRun limits = Analyse({"--limit-file", c.file});
    EXPECT_EQ(limits.status, 2);
    EXPECT_EQ(limits.out, "");
    EXPECT_EQ(limits.err, "qorvex: cannot read the limits file " + c.file + ": " + c.reason + "\n");
    const std::string baseline_err =
        "qorvex: cannot read the baseline " + c.file + ": " + c.reason + "\n";
    const ProcessRun baseline = Analyse({"--baseline", c.file});
    EXPECT_EQ(baseline.status, 2);
    EXPECT_EQ(baseline.err, baseline_err);
    const ProcessRun diff = RunQorvexProcess({"diff", c.file, c.file}, setup_);
    EXPECT_EQ(diff.status, 2);
    EXPECT_EQ(diff.err, baseline_err);
  }
  const ProcessRun huge = Analyse({"--limit-file", "huge"});
  EXPECT_EQ(huge.status, 2);
  EXPECT_EQ(huge.err, "qorvex: cannot read the limits file huge: larger than 1 MiB\n");
  const ProcessRun huge_diff = RunQorvexProcess({"diff", "huge.json", "huge.json"}, setup_);
  EXPECT_EQ(huge_diff.status, 2);
  EXPECT_EQ(huge_diff.err, "qorvex: cannot read the baseline huge.json: larger than 512 MiB\n");

  // The limits file found beside the project, which nobody named.
  ASSERT_EQ(::mkfifo((dir_.path() + "/" + kFolder + "/.qorvex-limits").c_str(), 0600), 0);
  const ProcessRun beside = Analyse({});
  EXPECT_EQ(beside.status, 2);
  EXPECT_EQ(beside.err, "qorvex: cannot read the limits file " + kShownFolder +
                            "/.qorvex-limits: it is a named pipe\n");
}

// What is given twice is no longer resolved without a word: the later
// holds, and a warning says so, with FILE:LINE for a limits file.
TEST_F(HostileFilesTest, ALimitOrASortGivenTwiceIsAWarning) {
  dir_.Write("L", "McCabe = 3\nStmts = 10\n# Statements is Stmts\nStatements = 20\nMcCabe=1\n");
  const ProcessRun run = Analyse({"--limit-file", "L", "--sort", "LOC", "--sort", "Stmts:asc",
                                  "--format", "warnings"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, kShownFolder + "/m.bas:2:1: warning: McCabe 2 exceeds 1 [McCabe] (S)\n");
  EXPECT_EQ(run.err,
            "qorvex: warning: --sort Stmts:asc replaces the earlier --sort of the procedure "
            "table: one table is sorted by one column\n"
            "qorvex: warning: L:4: a second limit of Stmts (the first on line 2): this one holds\n"
            "qorvex: warning: L:5: a second limit of McCabe (the first on line 1): this one holds\n");
  const ProcessRun values = Analyse({"--limit", "McCabe=1,McCabe=5", "--format", "warnings"});
  EXPECT_EQ(values.status, 0);
  EXPECT_EQ(values.err, "qorvex: warning: --limit: a second limit of McCabe: the last one holds\n");
}

// A baseline of 12 MB is read in a few times its size (once it took 21
// bytes a byte); one that does not fit into memory is a message, not an
// abort. AddressSanitizer's shadow memory allows no bound on the address
// space.
TEST_F(HostileFilesTest, ABaselineIsReadCompactlyAndOneTooLargeForMemoryIsAMessage) {
  if (kAddressSanitizer) GTEST_SKIP() << "no bound on the address space under AddressSanitizer";
  std::string entries;
  for (int k = 0; entries.size() < 12'000'000; ++k) {
    entries += std::string(k == 0 ? "" : ",\n") + "{\"module\": \"mod" + std::to_string(k / 50) +
               "\", \"procedure\": \"Proc" + std::to_string(k) +
               "\", \"kind\": \"Proc\", \"values\": {\"Par\": 1, \"McCabe\": " +
               std::to_string(k % 97) +
               ", \"Indent\": 2, \"LOC\": 40, \"Lines\": 44, \"Stmts\": 30, \"Calls\": 5, "
               "\"DataIn\": 3, \"DataOut\": 2, \"InfoFlow\": 36, \"FanIn\": 1, \"FanOut\": 4}}";
  }
  dir_.Write("big.json", "{\"qorvex_baseline\": 1, \"projects\": [{\"project\": \"P\", "
                         "\"procedures\": [\n" + entries + "\n], \"modules\": []}]}\n");
  ProcessSetup bounded = setup_;
  bounded.bounds.address_space_bytes = 256ul << 20;
  const ProcessRun fits = RunQorvexProcess({"diff", "big.json", "big.json"}, bounded);
  EXPECT_EQ(fits.status, 0) << fits.err;
  EXPECT_EQ(fits.err, "");
  bounded.bounds.address_space_bytes = 100ul << 20;
  const ProcessRun too_large = RunQorvexProcess({"diff", "big.json", "big.json"}, bounded);
  EXPECT_EQ(too_large.status, 2);
  EXPECT_EQ(too_large.err, "qorvex: big.json: too large to read\n");
}

}  // namespace
}  // namespace qorvex::testing
