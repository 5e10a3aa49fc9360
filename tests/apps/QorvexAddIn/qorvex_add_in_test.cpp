// `QorvexAddIn` run as a user would, without a display: it enters the add-in
// in the add-in list of the configuration folder it is given and says so on
// standard output, does nothing when given an argument, and names the file
// and the reason when it cannot write, ending with status 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_files.h"
#include "tests/support/unprivileged.h"

namespace qorvex::testing {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs QorvexAddIn with `arguments` (shell words) and XDG_CONFIG_HOME set to
// `config`; its output is kept in `scratch`.
Outcome RunAddIn(const std::string& scratch, const std::string& config,
                 const std::string& arguments = "") {
  const std::string out = scratch + "/stdout", err = scratch + "/stderr";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" + config +
                              "' '" QORVEX_ADD_IN "' " + arguments + " >'" + out + "' 2>'" + err +
                              "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

const std::string kConfirmation = "pentavio Qorvex: Das Add-In wurde erfolgreich registriert.\n";

TEST(QorvexAddInTest, RegistersEachTimeAndKeepsTheRestOfTheList) {
  ScratchDir dir;
  const std::string file = dir.path() + "/config/qorvex/vbaddin.ini";
  // The first time: no folder, no file.
  Outcome run = RunAddIn(dir.path(), dir.path() + "/config");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kConfirmation);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(file), "[Add-Ins32]\nQorvexAddIn.Connect=0\n");

  // The second time, after the user set it to load at start-up and the file
  // gained other content: the entry is "0" again, the rest stays.
  const std::string before =
      "; Add-Ins\r\n[Add-Ins32]\r\nFremd.Connect=3\r\nQorvexAddIn.Connect=3\r\nAlt.Connect=7\r\n"
      "\r\n[Other]\r\nKey=Value\r\n";
  dir.Write("config/qorvex/vbaddin.ini", before);
  run = RunAddIn(dir.path(), dir.path() + "/config");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kConfirmation);
  std::string expected = before;
  expected.replace(expected.find("QorvexAddIn.Connect=3"), 21, "QorvexAddIn.Connect=0");
  EXPECT_EQ(ReadFile(file), expected);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() + "/config/qorvex"), {}),
            1);
}

TEST(QorvexAddInTest, AnArgumentChangesNothing) {
  ScratchDir dir;
  const std::string file =
      dir.Write("config/qorvex/vbaddin.ini", "[Add-Ins32]\nQorvexAddIn.Connect=3\n");
  for (const std::string arguments : {"/regserver", "''", "a b"}) {
    const Outcome run = RunAddIn(dir.path(), dir.path() + "/config", arguments);
    EXPECT_EQ(run.status, 0) << arguments;
    EXPECT_EQ(run.out + run.err, "") << arguments;
    EXPECT_EQ(ReadFile(file), "[Add-Ins32]\nQorvexAddIn.Connect=3\n") << arguments;
    // Nor is a list made where there is none.
    EXPECT_EQ(RunAddIn(dir.path(), dir.path() + "/none", arguments).status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/none")) << arguments;
  }
}

// What a failed write prints on standard error.
std::string Failure(const std::string& file, const std::string& reason) {
  return "pentavio Qorvex: Das Add-In konnte nicht registriert werden.\ncannot write " + file +
         ": " + reason + "\n";
}

TEST(QorvexAddInTest, SomethingInTheWayIsAnErrorNamingTheFile) {
  ScratchDir dir;
  // A directory in the file's place; a file in the folder's place.
  std::filesystem::create_directories(dir.path() + "/a/qorvex/vbaddin.ini");
  dir.Write("b/qorvex", "x");
  const struct {
    std::string config, reason;
  } kCases[] = {{"/a", "is a directory"}, {"/b", "Not a directory"}};
  for (const auto& c : kCases) {
    const Outcome run = RunAddIn(dir.path(), dir.path() + c.config);
    EXPECT_EQ(run.status, 1) << c.config;
    EXPECT_EQ(run.out, "") << c.config;
    EXPECT_EQ(run.err, Failure(dir.path() + c.config + "/qorvex/vbaddin.ini", c.reason));
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/a/qorvex/vbaddin.ini"));
  EXPECT_EQ(ReadFile(dir.path() + "/b/qorvex"), "x");
}

TEST(QorvexAddInTest, AnUnwritableFolderIsAnErrorAndTheListStays) {
  ScratchDir dir;
  const std::string before = "[Add-Ins32]\nQorvexAddIn.Connect=1\n";
  const std::string file = dir.Write("config/qorvex/vbaddin.ini", before);
  const std::string folder = dir.path() + "/config/qorvex";
  const std::string output = dir.path() + "/output";
  std::filesystem::create_directory(output);
  // Reachable and readable for anyone, the output folder writable for
  // anyone, the list's folder for nobody.
  for (const std::string& path : {dir.path(), dir.path() + "/config"}) {
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
  }
  ASSERT_EQ(::chmod(output.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);  // what stops the write is the folder
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const std::string unreachable = WhyUnprivilegedCannotRun(QORVEX_ADD_IN);
  if (!unreachable.empty()) {
    ::chmod(folder.c_str(), 0755);
    GTEST_SKIP() << unreachable;
  }
  const std::string failure = RunUnprivileged([&]() -> std::string {
    const Outcome run = RunAddIn(output, dir.path() + "/config");
    if (run.status != 1) return "status " + std::to_string(run.status);
    if (!run.out.empty()) return "standard output: " + run.out;
    const std::string expected =
        Failure(file, "cannot create a temporary file in " + folder + ": Permission denied");
    if (run.err != expected) return "standard error: " + run.err + ", expected: " + expected;
    return "";
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(ReadFile(file), before);
}

// A read-only list is refused as `qorvex -o` refuses a read-only file: the
// list stays as its owner left it.
TEST(QorvexAddInTest, AReadOnlyListIsAnErrorAndStays) {
  ScratchDir dir;
  const std::string before = "[Add-Ins32]\nQorvexAddIn.Connect=1\n";
  const std::string file = dir.Write("config/qorvex/vbaddin.ini", before);
  const std::string output = dir.path() + "/output";
  std::filesystem::create_directory(output);
  for (const std::string& path :
       {dir.path(), dir.path() + "/config", dir.path() + "/config/qorvex", output}) {
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
  }
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const std::string unreachable = WhyUnprivilegedCannotRun(QORVEX_ADD_IN);
  if (!unreachable.empty()) GTEST_SKIP() << unreachable;
  const std::string failure = RunUnprivileged([&]() -> std::string {
    const Outcome run = RunAddIn(output, dir.path() + "/config");
    if (run.status != 1) return "status " + std::to_string(run.status);
    const std::string expected = Failure(file, "Permission denied");
    if (run.err != expected) return "standard error: " + run.err + ", expected: " + expected;
    return "";
  });
  EXPECT_EQ(failure, "");
  EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
}  // namespace qorvex::testing
