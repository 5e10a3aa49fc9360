// Inputs written to break the loader: expressions nested or growing past
// their bounds, files that are no regular files, links, unreadable folders,
// lines of projects and groups that name no project or file.
// Each must end in a message and leave the rest of the project loaded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/vbfiles/loader.h"
#include "source/utf.h"
#include "tests/support/test_files.h"
#include "tests/support/unprivileged.h"

namespace qorvex {
namespace {

using testing::RunUnprivileged;
using testing::ScratchDir;

LoadResult Load(const std::vector<std::string>& inputs) { return LoadInputs(inputs, {}); }

std::string Repeated(const std::string& piece, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += piece;
  return s;
}

// The warnings of a load, one "FILE:LINE: text" each, behind the scratch folder.
std::string Warnings(const LoadResult& r, const ScratchDir& dir) {
  std::string out;
  for (const LoadMessage& m : r.messages) {
    out +=
        m.file.substr(dir.path().size() + 1) + ":" + std::to_string(m.line) + ": " + m.text + "\n";
  }
  return out;
}

TEST(HostileInputTest, ExpressionsPastTheirBoundsCountAsZeroWithAWarning) {
  const std::string nested =
      "expression cannot be read, counted as 0: nested deeper than 256 levels";
  const std::string too_long =
      "expression cannot be read, counted as 0: a string longer than 65536 characters";
  struct Case {
    const char* name;
    std::string lines;  // ending with the #If whose branch holds Sub Hidden
    std::string warning;
  } cases[] = {
      {"parentheses", "#If " + Repeated("(", 3000) + "1" + Repeated(")", 3000) + " Then", nested},
      {"Not", "#If " + Repeated("Not ", 30000) + "0 Then", nested},
      {"unary minus", "#If " + Repeated("-", 100000) + "1 Then", nested},
      {"exponent's minus", "#If 2 ^ " + Repeated("-", 100000) + "1 Then", nested},
      // "ab" doubled 15 times is as long as a string may be.
      {"doubling",
       "#Const s = \"ab\"\n" + Repeated("#Const s = s & s\n", 15) + "#If s & s <> \"\" Then",
       too_long},
      {"plus",
       "#Const s = \"ab\"\n" + Repeated("#Const s = s + s\n", 15) + "#If s + s <> \"\" Then",
       too_long},
      {"literal", "#If \"" + std::string(70000, 'x') + "\" <> \"\" Then", too_long},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::string code = "Attribute VB_Name = \"M\"\n" + c.lines +
                             "\nSub Hidden()\nEnd Sub\n#End If\nSub Shown()\nEnd Sub\n";
    dir.Write("M.bas", code);
    dir.Write("P.vbp", "Type=Exe\nModule=M; M.bas\n");
    const LoadResult r = Load({dir.path() + "/P.vbp"});
    ASSERT_EQ(r.projects.size(), 1u);
    const CodeModule& module = r.projects[0]->VBComponents().Item(1)->CodeModule();
    EXPECT_THROW(module.ProcBodyLine(u"Hidden", kProcPlain), ObjectModelError);
    EXPECT_NO_THROW(module.ProcBodyLine(u"Shown", kProcPlain));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, LoadMessage::Kind::kWarning);
    EXPECT_EQ(r.messages[0].file, dir.path() + "/M.bas");
    EXPECT_EQ(r.messages[0].project, dir.path() + "/P.vbp");
    EXPECT_EQ(r.messages[0].text, c.warning);
    EXPECT_EQ(r.messages[0].line, std::count(c.lines.begin(), c.lines.end(), '\n') + 2);
  }
}

TEST(HostileInputTest, CondCompPastItsBoundsSkipsThePairWithAWarning) {
  ScratchDir dir;
  dir.Write("M.bas", "#If X = 0 And Y = 2 And Z = 3 Then\nSub Taken()\nEnd Sub\n#End If\n");
  dir.Write("P.vbp", "Type=Exe\nCondComp=X = " + Repeated("(", 300) + "1" + Repeated(")", 300) +
                         " : Y = 2 : S = \"" + std::string(40000, 'a') +
                         "\" : S = S & S : Z = 3\n" + "Module=M; M.bas\n");
  const LoadResult r = Load({dir.path() + "/P.vbp"});
  ASSERT_EQ(r.projects.size(), 1u);
  EXPECT_EQ(
      Warnings(r, dir),
      "P.vbp:2: expression cannot be read, counted as 0: nested deeper than 256 levels\n"
      "P.vbp:2: expression cannot be read, counted as 0: a string longer than 65536 characters\n");
  const CodeModule& module = r.projects[0]->VBComponents().Item(1)->CodeModule();
  EXPECT_NO_THROW(module.ProcBodyLine(u"Taken", kProcPlain));
}

TEST(HostileInputTest, NamedPipesAndDevicesAreNoRegularFiles) {
  ScratchDir dir;
  for (const char* name : {"pipe.bas", "pipe.vbp", "pipe.vbg"}) {
    ASSERT_EQ(mkfifo((dir.path() + "/" + name).c_str(), 0600), 0);
  }
  ASSERT_EQ(symlink("/dev/zero", (dir.path() + "/device.bas").c_str()), 0);
  dir.Write("M.bas", "Sub S()\nEnd Sub\n");
  dir.Write("P.vbp", "Type=Exe\nModule=pipe.bas\nModule=device.bas\nModule=M.bas\n");
  alarm(10);  // a pipe opened for reading would wait for a writer forever
  const LoadResult r =
      Load({dir.path() + "/pipe.vbp", dir.path() + "/pipe.vbg", dir.path() + "/P.vbp"});
  alarm(0);
  ASSERT_EQ(r.projects.size(), 1u);
  EXPECT_EQ(r.projects[0]->VBComponents().Count(), 1);
  EXPECT_EQ(Warnings(r, dir),
            "pipe.vbp:0: cannot read: not a regular file\n"
            "pipe.vbg:0: cannot read: not a regular file\n"
            "P.vbp:2: cannot read pipe.bas: not a regular file\n"
            "P.vbp:3: cannot read device.bas: not a regular file\n");
}

TEST(HostileInputTest, ALinkToAProjectFileReadsTheComponentsBesideItsTarget) {
  ScratchDir dir;
  dir.Write("real/M.bas", "Attribute VB_Name = \"M\"\nSub S()\nEnd Sub\n");
  dir.Write("real/P.vbp", "Type=Exe\nModule=M; M.bas\n");
  ASSERT_EQ(symlink("real/P.vbp", (dir.path() + "/alias.vbp").c_str()), 0);
  ASSERT_EQ(symlink("alias.vbp", (dir.path() + "/alias2.vbp").c_str()), 0);
  for (const std::string& input : {dir.path(), dir.path() + "/alias2.vbp"}) {
    SCOPED_TRACE(input);
    const LoadResult r = Load({input});
    EXPECT_EQ(Warnings(r, dir), "");
    ASSERT_EQ(r.projects.size(), 1u);  // the target is the same project, loaded once
    ASSERT_EQ(r.projects[0]->VBComponents().Count(), 1);
    EXPECT_EQ(r.projects[0]->VBComponents().Item(1)->File(), "M.bas");
  }
}

TEST(HostileInputTest, FoldersThatMayNotBeReadAreNamed) {
  ScratchDir dir;
  dir.Write("top/P.vbp", "Type=Exe\n");
  dir.Write("top/locked/Q.vbp", "Type=Exe\n");
  dir.Write("closed/R.vbp", "Type=Exe\n");
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir.path() + "/top").c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir.path() + "/top/locked").c_str(), 0311), 0);  // may be entered, not read
  ASSERT_EQ(chmod((dir.path() + "/closed").c_str(), 0), 0);
  const std::string failure = RunUnprivileged([&]() -> std::string {
    const LoadResult r = Load({dir.path() + "/top", dir.path() + "/closed"});
    const std::string warnings = Warnings(r, dir);
    const std::string wanted = "top:0: cannot read directory " + dir.path() +
                               "/top/locked: Permission denied\n"
                               "closed:0: cannot read this directory: Permission denied\n";
    if (warnings != wanted) return "messages:\n" + warnings + "expected:\n" + wanted;
    if (r.messages[0].kind != LoadMessage::Kind::kWarning ||
        r.messages[1].kind != LoadMessage::Kind::kError) {
      return "a subfolder is a warning, the folder given an error";
    }
    if (r.projects.size() != 1) return std::to_string(r.projects.size()) + " projects loaded";
    return "";
  });
  chmod((dir.path() + "/top/locked").c_str(), 0755);
  chmod((dir.path() + "/closed").c_str(), 0755);
  EXPECT_EQ(failure, "");
}

TEST(HostileInputTest, BrokenLinesOfProjectsAndGroupsSayWhatIsWrongWhere) {
  ScratchDir dir;
  dir.Write("M.bas", "Sub S()\nEnd Sub\n");
  dir.Write("sub/x.txt", "x");
  // The inner block is closed, the outer one never: it hides the procedure.
  dir.Write("designer.frm",
            "VERSION 5.00\nBegin VB.Form F\n  Begin VB.Label L\n  End\nSub Hidden()\n");
  dir.Write("P.vbp", "Type=Exe\nModule=\nModule=M; \nModule=M.bas\nForm=designer.frm\n");
  dir.Write("g.vbg",
            "VBGROUP 5.0\nProject=sub\nProject=.\nProject=SUB\nProject=\n"
            "Project=P.vbp\nProject=missing.vbp\n");
  ASSERT_EQ(symlink("loop.vbp", (dir.path() + "/loop.vbp").c_str()), 0);
  const LoadResult r = Load({dir.path() + "/g.vbg", dir.path() + "/loop.vbp"});
  EXPECT_EQ(Warnings(r, dir),
            "g.vbg:2: project is a directory: sub\n"
            "g.vbg:3: project is a directory: .\n"
            "g.vbg:4: project is a directory: SUB\n"
            "g.vbg:5: project line names no file\n"
            "P.vbp:2: component line names no file\n"
            "P.vbp:3: component line names no file\n"
            "designer.frm:2: designer block not closed by End: the code below it is hidden\n"
            "g.vbg:7: project not found: missing.vbp\n"
            "loop.vbp:0: Too many levels of symbolic links\n");
  ASSERT_EQ(r.projects.size(), 1u);
  EXPECT_EQ(r.projects[0]->VBComponents().Count(), 2);
  EXPECT_EQ(r.projects[0]->VBComponents().Item(2)->CodeModule().CountOfLines(), 0);
}

}  // namespace
}  // namespace qorvex
