// The command on one thread and on several: every output, standard error
// included, is the same byte for byte, on a generated project of many
// modules and on one whose run fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/project_generator.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// Runs `args` with --jobs 1, 2 and 8 and expects the runs alike, and the
// exit status `status`.
void ExpectSameOnEveryNumberOfThreads(const std::vector<std::string>& args, int status) {
  std::string first_out;
  std::string first_err;
  for (const char* jobs : {"1", "2", "8"}) {
    std::vector<std::string> with_jobs = args;
    with_jobs.insert(with_jobs.begin() + 1, {"--jobs", jobs});
    SCOPED_TRACE(std::string(args[1]) + " --jobs " + jobs);
    const ProcessRun run = RunQorvexProcess(with_jobs);
    EXPECT_EQ(run.status, status) << run.err;
    if (first_out.empty() && first_err.empty()) {
      first_out = run.out;
      first_err = run.err;
      EXPECT_FALSE(run.out.empty() && run.err.empty());
    } else {
      EXPECT_EQ(run.out, first_out);
      EXPECT_EQ(run.err, first_err);
    }
  }
}

TEST(JobsTest, EveryOutputIsTheSameOnOneThreadAndOnSeveral) {
  const ScratchDir dir;
  // The seed leaves the resource file missing: a load warning on stderr.
  bench::WriteProject({.lines = 20000, .seed = 1}, dir.path());
  const std::string vbp = dir.path() + "/Generated.vbp";
  const struct {
    std::vector<std::string> args;
    int status;
  } outputs[] = {
      {{"analyse", "-q", "--format", "tsv", "--no-timing", vbp}, 0},
      {{"analyse", "-q", "--format", "json", "--no-timing", vbp}, 0},
      {{"analyse", "-q", "--references", vbp}, 0},
      {{"analyse", "-q", "--coupling-matrix", vbp}, 0},
      {{"analyse", "-q", "--no-timing", "--limit", "McCabe=5", vbp}, 3},
      {{"inspect", "-q", vbp}, 0},
  };
  for (const auto& output : outputs) ExpectSameOnEveryNumberOfThreads(output.args, output.status);
}

TEST(JobsTest, AFailureNamesTheSameProcedure) {
  // `used` of Shared overflows in module D, whichever thread measures it.
  TempProject used({{"Module", "A", "Public Sub Shared()\nEnd Sub\n"},
                    {"Module", "C", CallingProcedure("P1", {"Shared"}, 17000)},
                    {"Module", "D", CallingProcedure("P2", {"Shared"}, 17000)},
                    {"Module", "E", CallingProcedure("P3", {"Shared"}, 10)}});
  ExpectSameOnEveryNumberOfThreads({"analyse", "-q", used.Vbp().string()}, 1);
}

}  // namespace
}  // namespace qorvex::testing
