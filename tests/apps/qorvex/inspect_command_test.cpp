// `qorvex inspect`: the records of a whole fixture project, the project paths
// as given through a group and a directory, and the exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qorvex/commands.h"
#include "tests/support/test_files.h"

namespace qorvex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::ScratchDir;

// What one in-process run of the inspect command leaves behind. Inspect sends the records to a
// scratch file with -o and captures stderr around the call, so a test can check status, records
// and messages separately. ProjectLines then narrows the records to the project lines for tests
// that care just about paths and numbering.
struct InspectRun {
  int status = 0;
  std::string out;
  std::string err;
};

InspectRun Inspect(std::vector<std::string> args) {
  ScratchDir dir;
  const std::string out = dir.path() + "/out.tsv";
  // The output option goes in front, so the arguments of the test keep their order behind it. An
  // empty list still reaches the command as -o and a file, without an input.
  args.insert(args.begin(), {"-o", out});
  ::testing::internal::CaptureStderr();
  InspectRun run;
  run.status = cli::RunInspect(args);
  run.err = ::testing::internal::GetCapturedStderr();
  // Read before dir goes out of scope at the return.
  run.out = ReadFile(out);
  return run;
}

std::vector<std::string> ProjectLines(const std::string& records) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < records.size()) {
    const size_t end = records.find('\n', start);
    // For a last line without LF, end is npos and the length is still large enough to reach the
    // end of the text; the break below then stops the loop.
    const std::string line = records.substr(start, end - start);
    // The tab belongs to the prefix, so a record type that merely begins with "project" is not
    // taken.
    if (line.rfind("project\t", 0) == 0) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

TEST(InspectCommandTest, RecordsOfTheFixtureProject) {
  const InspectRun run = Inspect({Fixture("basic/Basic.vbp")});
  EXPECT_EQ(run.status, cli::kExitOk);
  // The expected file writes @ for the fixture directory, so the comparison holds wherever the
  // source tree lies.
  std::string expected = ReadFile(Fixture("basic.expected"));
  std::string fixtures = Fixture("");
  fixtures.pop_back();  // no trailing '/'
  size_t pos;
  while ((pos = expected.find('@')) != std::string::npos) expected.replace(pos, 1, fixtures);
  EXPECT_EQ(run.out, expected);
  // A module file that is missing gives a warning with the project file's line, 7 here, and leaves
  // the status at kExitOk.
  EXPECT_EQ(run.err, "qorvex: warning: " + Fixture("basic/Basic.vbp") +
                         ":7: file not found: missing.bas\n");
}

TEST(InspectCommandTest, ProjectPathsAsGivenThroughGroupsAndDirectories) {
  const std::string group = Fixture("all.vbg");
  EXPECT_EQ(ProjectLines(Inspect({group}).out),
            (std::vector<std::string>{"project\t1\tBasic Project\t" + Fixture("basic/Basic.vbp"),
                                      "project\t2\tEmpty\t" + Fixture("empty/Empty.vbp")}));
  // A directory typed with its trailing '/' gets no second one.
  EXPECT_EQ(ProjectLines(Inspect({Fixture("basic/")}).out),
            (std::vector<std::string>{"project\t1\tBasic Project\t" + Fixture("basic/Basic.vbp")}));
}

TEST(InspectCommandTest, ExitStatuses) {
  EXPECT_EQ(Inspect({}).status, cli::kExitUsage);
  EXPECT_EQ(Inspect({"--encoding", "NO-SUCH-CODE-PAGE", Fixture("empty/Empty.vbp")}).status,
            cli::kExitUsage);
  EXPECT_EQ(Inspect({"--bogus", Fixture("empty/Empty.vbp")}).status, cli::kExitUsage);
  const InspectRun nothing = Inspect({Fixture("nothere.vbp")});
  EXPECT_EQ(nothing.status, cli::kExitUsage);
  EXPECT_NE(nothing.err.find("nothere.vbp"), std::string::npos);
  // One input failing does not stop the others, nor change the status.
  const InspectRun partly = Inspect({Fixture("nothere.vbp"), Fixture("empty/Empty.vbp")});
  EXPECT_EQ(partly.status, cli::kExitOk);
  // The input that failed uses up no number: the project that did load is still project 1.
  EXPECT_EQ(partly.out, "project\t1\tEmpty\t" + Fixture("empty/Empty.vbp") + "\n");
}

}  // namespace
}  // namespace qorvex
