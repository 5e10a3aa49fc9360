// Ctrl-C during `qorvex analyse` is "Abbrechen": the run ends as a cancel,
// nothing is printed and the status is 130. Its own executable, since the
// interrupt stays noted for the rest of the process.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "apps/qorvex/cli_runtime.h"
#include "apps/qorvex/commands.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

TEST(InterruptTest, CtrlCCancelsTheRunAndPrintsNothing) {
  TempProject project({{"Module", "A", "Public gA As Long\nPublic Sub PA()\n    gA = 1\nEnd Sub\n"}});
  const auto out = std::filesystem::temp_directory_path() / "qorvex-interrupt-test.out";
  std::filesystem::remove(out);
  cli::InstallInterruptHandler();
  std::raise(SIGINT);  // as if pressed before the first poll
  ASSERT_TRUE(cli::InterruptRequested());
  EXPECT_EQ(cli::RunAnalyse({"-q", "-o", out.string(), project.Vbp().string()}), cli::kExitCancelled);
  EXPECT_FALSE(std::filesystem::exists(out));
}

// A project without components polls nowhere: the interrupt is only seen
// once the run has ended, and still nothing is printed.
TEST(InterruptTest, CtrlCAfterTheLastPollStillCancels) {
  TempProject project({});
  const auto out = std::filesystem::temp_directory_path() / "qorvex-interrupt-late.out";
  std::filesystem::remove(out);
  if (!cli::InterruptRequested()) {  // each test may run in a process of its own
    cli::InstallInterruptHandler();
    std::raise(SIGINT);
  }
  EXPECT_EQ(cli::RunAnalyse({"-q", "-o", out.string(), project.Vbp().string()}), cli::kExitCancelled);
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace qorvex::testing
