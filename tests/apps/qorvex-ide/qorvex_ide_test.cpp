// `qorvex-ide` run as a user would, on the offscreen platform: it opens the
// projects and a code window, clicks "Analyse" and saves a picture of
// itself on request, also with one of Qorvex's views open, and refuses wrong
// options.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

struct IdeRun {
  int status;
  std::string err;
};

// The exit status and standard error of qorvex-ide with these arguments.
// Qt's own warnings of the offscreen platform (its plugin cannot size
// windows, no runtime folder) are not the program's: they stay out.
IdeRun RunIde(const ScratchDir& scratch, const std::string& arguments) {
  const std::string runtime = scratch.path() + "/runtime", err = scratch.path() + "/stderr";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::string command = "env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=default.warning=false"
                              " XDG_RUNTIME_DIR='" + runtime + "' XDG_CONFIG_HOME='" +
                              scratch.path() + "' '" QORVEX_IDE "' " + arguments + " 2>'" + err + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(err)};
}

bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST(QorvexIdeTest, OpensTheProjectAndACodeWindowAnalysesAndSavesAPicture) {
  ScratchDir scratch;
  const std::string picture = scratch.path() + "/window.png";
  const IdeRun run = RunIde(scratch, "--code modGlobals --analyse --screenshot '" + picture +
                                         "' '" + QORVEX_EXAMPLE_PROJECT + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(IsPng(ReadFile(picture)));
  // With one of Qorvex's views of the run open.
  const std::string view = scratch.path() + "/view.png";
  EXPECT_EQ(RunIde(scratch, "--analyse --view Kopplung --screenshot '" + view + "' '" +
                                QORVEX_EXAMPLE_PROJECT + "'")
                .status,
            0);
  EXPECT_TRUE(IsPng(ReadFile(view)));
}

TEST(QorvexIdeTest, WrongOptionsEndWithStatusTwo) {
  ScratchDir scratch;
  const std::string project = std::string("'") + QORVEX_EXAMPLE_PROJECT + "'";
  struct Case {
    std::string arguments, err;
  } const cases[] = {
      {"--code Nirgends " + project, "qorvex-ide: no component named 'Nirgends'\n"},
      {"--encoding NOPE " + project, "qorvex-ide: unknown encoding 'NOPE'\n"},
      {"--view Nirgends " + project, "qorvex-ide: no view named 'Nirgends'\n"},
      {"--bogus " + project, "qorvex-ide: Unknown option 'bogus'.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const IdeRun run = RunIde(scratch, c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace qorvex::testing
