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

// The exit status and standard error of qorvex-ide with these arguments, its
// configuration in `config` (by default the scratch folder).
// Qt's own warnings of the offscreen platform (its plugin cannot size
// windows, no runtime folder) are not the program's: they stay out.
IdeRun RunIde(const ScratchDir& scratch, const std::string& arguments,
              std::string config = "") {
  if (config.empty()) config = scratch.path();
  const std::string runtime = scratch.path() + "/runtime", err = scratch.path() + "/stderr";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::string command = "env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=default.warning=false"
                              " XDG_RUNTIME_DIR='" + runtime + "' XDG_CONFIG_HOME='" +
                              config + "' '" QORVEX_IDE "' " + arguments + " 2>'" + err + "'";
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

// With --screenshot nobody answers a message box: the picture shows it, its
// text goes to standard error, and the status is 1. A run that fails, an
// add-in list that cannot be read (a folder in its place), a settings
// folder that cannot be made (a file in its place).
TEST(QorvexIdeTest, AMessageBoxIsPicturedPrintedAndEndsWithStatusOne) {
  ScratchDir scratch;
  scratch.Write("F/A.bas", "Attribute VB_Name = \"A\"\r\nPublic Sub Shared()\r\nEnd Sub\r\n");
  std::string calls = "Attribute VB_Name = \"C\"\r\nPublic Sub P1()\r\n";
  for (int k = 0; k < 33000; ++k) calls += "    Shared\r\n";
  scratch.Write("F/C.bas", calls + "End Sub\r\n");
  const std::string failing =
      scratch.Write("F/F.vbp", "Type=Exe\r\nModule=A; A.bas\r\nModule=C; C.bas\r\nName=\"F\"\r\n");
  std::filesystem::create_directories(scratch.path() + "/qorvex/vbaddin.ini");
  const std::string list = scratch.path() + "/qorvex/vbaddin.ini";
  const std::string picture = scratch.path() + "/window.png";
  const std::string example = std::string("'") + QORVEX_EXAMPLE_PROJECT + "'";

  const IdeRun failed = RunIde(scratch, "--analyse --screenshot '" + picture + "' '" + failing +
                                            "'", scratch.path() + "/fresh");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err,
            "qorvex-ide: Die Analyse ist fehlgeschlagen: fan-in of Shared (module A) exceeds "
            "32767\nModul: C\nProzedur: P1\n");
  EXPECT_TRUE(IsPng(ReadFile(picture)));
  std::filesystem::remove(picture);

  const IdeRun unreadable = RunIde(scratch, "--screenshot '" + picture + "' " + example);
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err,
            "qorvex-ide: Die Add-In-Liste konnte nicht gelesen werden.\ncannot read " + list +
                ": is a directory\n"
                "qorvex-ide: Die Add-In-Liste konnte nicht gespeichert werden.\ncannot read " +
                list + ": is a directory\n");
  EXPECT_TRUE(IsPng(ReadFile(picture)));
  std::filesystem::remove(picture);

  const std::string blocked = scratch.Write("blocked", "");
  const IdeRun unwritable = RunIde(scratch, "--screenshot '" + picture + "' " + example, blocked);
  EXPECT_EQ(unwritable.status, 1);
  const std::string blocked_list = blocked + "/qorvex/vbaddin.ini";
  EXPECT_EQ(unwritable.err,
            "qorvex-ide: Die Add-In-Liste konnte nicht gelesen werden.\ncannot read " +
                blocked_list + ": Not a directory\nqorvex-ide: cannot write " + blocked +
                "/qorvex/QorvexAddIn.ini: Not a directory\n"
                "qorvex-ide: Die Add-In-Liste konnte nicht gespeichert werden.\ncannot read " +
                blocked_list + ": Not a directory\n");
  EXPECT_TRUE(IsPng(ReadFile(picture)));

  // A picture that cannot be saved says so.
  const IdeRun nowhere =
      RunIde(scratch, "--screenshot '" + scratch.path() + "/none/w.png' " + example,
             scratch.path() + "/fresh");
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err, "qorvex-ide: cannot write " + scratch.path() +
                             "/none/w.png: cannot create a temporary file in " + scratch.path() +
                             "/none: No such file or directory\n");
}

// Settings and an add-in list of garbage are no failure: what reads as INI
// counts, the rest stays in the files.
TEST(QorvexIdeTest, GarbageSettingsFilesAreNoFailure) {
  std::string bytes;
  for (int k = 0; k < 5000; ++k) bytes += static_cast<char>((k * 7919 + 13) % 256);
  const std::string binary = bytes;
  const char nuls[] = "[Add-Ins32]\nQorvexAddIn.Connect=1\n\0\0x=1\n\xff\xfe junk\n";
  const std::string with_nuls(nuls, sizeof nuls - 1);
  const std::string huge = "[Add-Ins32]\nQorvexAddIn.Connect=1\n" + std::string(20'000'000, 'a');
  for (const std::string* garbage : {&binary, &with_nuls, &huge}) {
    SCOPED_TRACE(garbage->size());
    ScratchDir scratch;
    const std::string list = scratch.Write("qorvex/vbaddin.ini", *garbage);
    scratch.Write("qorvex/QorvexAddIn.ini", *garbage);
    const std::string picture = scratch.path() + "/window.png";
    const IdeRun run = RunIde(scratch, "--screenshot '" + picture + "' '" +
                                           QORVEX_EXAMPLE_PROJECT + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(IsPng(ReadFile(picture)));
    EXPECT_EQ(ReadFile(list).size(), garbage->size());
  }
}

TEST(QorvexIdeTest, WrongOptionsEndWithStatusTwo) {
  ScratchDir scratch;
  const std::string project = std::string("'") + QORVEX_EXAMPLE_PROJECT + "'";
  struct Case {
    std::string arguments, err;
  } const cases[] = {
      {"--code Nirgends " + project, "qorvex-ide: no component named 'Nirgends'\n"},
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

// An unknown code page is also said in a box; with --screenshot nobody
// answers it: it is pictured and its text printed after the line.
TEST(QorvexIdeTest, AnUnknownCodePageIsShownInABoxToo) {
  ScratchDir scratch;
  const std::string picture = scratch.path() + "/box.png";
  const IdeRun run = RunIde(scratch, "--encoding NOPE --screenshot '" + picture + "' '" +
                                         QORVEX_EXAMPLE_PROJECT + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "qorvex-ide: unknown encoding 'NOPE'\n"
            "qorvex-ide: Die Codepage \u201eNOPE\u201c ist unbekannt (--encoding).\n");
  EXPECT_TRUE(IsPng(ReadFile(picture)));
}

}  // namespace
}  // namespace qorvex::testing
