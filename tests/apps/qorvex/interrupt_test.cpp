// Ctrl-C while a command loads or measures: the loading stops, a run ends as
// a cancel ("Abbrechen"), nothing is printed and the status is 130. Its own
// executable, since the interrupt stays noted for the rest of the process.
#include "platform/system/interrupt.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "apps/qorvex/cli_runtime.h"
#include "apps/qorvex/commands.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// Pressed once for the whole executable: each test may also run alone.
void PressCtrlC() {
  if (system::InterruptRequested()) return;
  system::InstallInterruptHandler();
  std::raise(SIGINT);
  ASSERT_TRUE(system::InterruptRequested());
}

TEST(InterruptTest, CtrlCWhileLoadingCancelsEitherCommandAndPrintsNothing) {
  TempProject project(
      {{"Module", "A", "Public gA As Long\nPublic Sub PA()\n    gA = 1\nEnd Sub\n"}});
  const auto out = std::filesystem::temp_directory_path() / "qorvex-interrupt-test.out";
  std::filesystem::remove(out);
  PressCtrlC();
  EXPECT_EQ(cli::RunAnalyse({"-q", "-o", out.string(), project.Vbp().string()}),
            cli::kExitCancelled);
  EXPECT_EQ(cli::RunInspect({"-o", out.string(), project.Vbp().string()}), cli::kExitCancelled);
  EXPECT_FALSE(std::filesystem::exists(out));
}

// During a run, the command's event processing turns Ctrl-C into a press
// of "Abbrechen": the run ends as a cancel in the window does.
TEST(InterruptTest, CtrlCDuringARunPressesAbbrechen) {
  TempProject project(
      {{"Module", "A", "Public gA As Long\nPublic Sub PA()\n    gA = 1\nEnd Sub\n"}});
  Session session(project.Load());
  cli::ProgressLine no_line(false);
  cli::CliEventPump pump(*session.doc, no_line);
  session.runtime.events = &pump;
  PressCtrlC();
  session.Analyse();
  EXPECT_NE(session.doc->CancelRequested, kVbFalse);
  EXPECT_TRUE(session.Rows(kProcedureTable).empty());
  EXPECT_TRUE(session.Rows(kModuleTable).empty());
}

}  // namespace
}  // namespace qorvex::testing
