// `qorvex-ide` run as a user would, on the offscreen platform: it opens the
// projects and a code window, clicks "Analyse" and saves a picture of
// itself on request, also with one of Qorvex's views open, and refuses wrong
// options.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// The exit status of qorvex-ide with these arguments.
int RunIde(const ScratchDir& scratch, const std::string& arguments) {
  const std::string command = "env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + scratch.path() +
                              "' '" QORVEX_IDE "' " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST(QorvexIdeTest, OpensTheProjectAndACodeWindowAnalysesAndSavesAPicture) {
  ScratchDir scratch;
  const std::string picture = scratch.path() + "/window.png";
  EXPECT_EQ(RunIde(scratch, "--code modGlobals --analyse --screenshot '" + picture + "' '" +
                                QORVEX_EXAMPLE_PROJECT + "'"),
            0);
  EXPECT_TRUE(IsPng(ReadFile(picture)));
  // With one of Qorvex's views of the run open.
  const std::string view = scratch.path() + "/view.png";
  EXPECT_EQ(RunIde(scratch, "--analyse --view Kopplung --screenshot '" + view + "' '" +
                                QORVEX_EXAMPLE_PROJECT + "'"),
            0);
  EXPECT_TRUE(IsPng(ReadFile(view)));
}

TEST(QorvexIdeTest, WrongOptionsEndWithStatusTwo) {
  ScratchDir scratch;
  const std::string project = std::string("'") + QORVEX_EXAMPLE_PROJECT + "'";
  for (const std::string& arguments :
       {"--code Nirgends " + project, "--encoding NOPE " + project, "--view Nirgends " + project}) {
    EXPECT_EQ(RunIde(scratch, arguments), 2) << arguments;
  }
}

}  // namespace
}  // namespace qorvex::testing
