// A program found on PATH and run with pipes: the arguments arrive exactly
// as given (on Windows, through the quoting of the command line), input
// larger than a pipe holds goes through while the output is read.
#include "platform/system/child_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qorvex::system {
namespace {

// The stand-in for dot (tests/windows) writes back its arguments and input.
void PutStandInOnPath() {
  static const bool done = [] {
    const std::string folder = QORVEX_STAND_IN_FOLDER;
    const char* path = std::getenv("PATH");
#ifdef _WIN32
    _putenv_s("PATH", (folder + ";" + (path ? path : "")).c_str());
#else
    setenv("PATH", (folder + ":" + (path ? path : "")).c_str(), 1);
#endif
    return true;
  }();
  (void)done;
}

TEST(ChildProcessTest, ArgumentsAndInputArriveAsGiven) {
  PutStandInOnPath();
  const std::vector<std::string> arguments = {
      "-Tsvg", "two words", "", "say \"hi\"", "ends\\", "\\\"", "a\\\\b c", "tab\there", "Ü数"};
  std::string input(3 << 20, 'x');  // more than a pipe's buffer
  input += "\nend\n";
  std::string output;
  const ChildRun run = RunPiped("dot", arguments, input, output);
  ASSERT_EQ(run.end, ChildRun::End::kExited) << run.problem;
  EXPECT_EQ(run.code, 0);
  std::string expected = "<svg>\n<!-- arguments:";
  for (const std::string& a : arguments) expected += " [" + a + "]";
  expected += " -->\n" + input + "</svg>\n";
  EXPECT_EQ(output.size(), expected.size());
  EXPECT_TRUE(output == expected) << output.substr(0, 200);
}

TEST(ChildProcessTest, AProgramNotOnPathIsNotFound) {
  std::string output;
  const ChildRun run = RunPiped("qorvex-no-such-program", {}, "", output);
  EXPECT_EQ(run.end, ChildRun::End::kNotFound);
  EXPECT_EQ(output, "");
}

}  // namespace
}  // namespace qorvex::system
