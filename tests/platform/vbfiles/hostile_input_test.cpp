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

// Drives LoadInputs with small trees of project, group and module files, then compares its
// messages and what it still loaded. Each test writes its input into a ScratchDir of its own,
// passes absolute paths through Load, and mostly checks the text from Warnings before the
// projects. That text is one string in message order, so a missing, extra or reordered message
// fails a test as surely as a wrong word. Projects are indexed from 0, components through Item
// from 1. Message lines count the physical lines of the file, and 0 stands for the input as a
// whole.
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
    // Cuts the folder and the slash after it, so the expected text does not depend on where the
    // scratch folder lies. The file must lie below the folder: for a message about the folder
    // itself, substr would start past the end and throw std::out_of_range.
    out +=
        m.file.substr(dir.path().size() + 1) + ":" + std::to_string(m.line) + ": " + m.text + "\n";
  }
  return out;
}

TEST(HostileInputTest, ExpressionsPastTheirBoundsCountAsZeroWithAWarning) {
  const std::string nested =
      "expression cannot be read, counted as 0: nested deeper than 256 levels";
  // The fifteen doublings of two characters give 2 * 2^15 = 65536, which is still allowed. Only
  // the further joining inside the #If goes over, so the single warning belongs to the #If and not
  // to a #Const.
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
    // An expression counted as 0 makes the #If false, so Hidden must not exist. Shown stands after
    // the #End If and proves that reading went on.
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
  // One CondComp line holds four pairs. X is nested too deep and the second S would be 80000
  // characters long, so both give a warning, while Y and Z between and behind them must keep their
  // values. The #If in M.bas needs all of this at once: X equal to 0, Y = 2 and Z = 3.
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
  // Each kind of file the loader opens gets a pipe, since modules, projects and groups may be
  // reached in different ways.
  for (const char* name : {"pipe.bas", "pipe.vbp", "pipe.vbg"}) {
    ASSERT_EQ(mkfifo((dir.path() + "/" + name).c_str(), 0600), 0);
  }
  // The link leads to a device that never reaches an end of file, so the check has to look at the
  // link's target and come before any reading.
  ASSERT_EQ(symlink("/dev/zero", (dir.path() + "/device.bas").c_str()), 0);
  dir.Write("M.bas", "Sub S()\nEnd Sub\n");
  dir.Write("P.vbp", "Type=Exe\nModule=pipe.bas\nModule=device.bas\nModule=M.bas\n");
  alarm(10);  // a pipe opened for reading would wait for a writer forever
  const LoadResult r =
      Load({dir.path() + "/pipe.vbp", dir.path() + "/pipe.vbg", dir.path() + "/P.vbp"});
  // Cancels the timer. SIGALRM ends the process by default, so a timer left running would strike a
  // later test.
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
  // A relative link target is resolved from the folder of the link. alias2.vbp thus leads through
  // alias.vbp to real/P.vbp, and M.bas exists only beside that last file, so looking beside either
  // link would not find it.
  ASSERT_EQ(symlink("real/P.vbp", (dir.path() + "/alias.vbp").c_str()), 0);
  ASSERT_EQ(symlink("alias.vbp", (dir.path() + "/alias2.vbp").c_str()), 0);
  // The folder as input meets the project three times, once directly and twice through links. The
  // second input goes through the chain of links alone.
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
  // Other users must be able to enter the scratch folder and list top, or the unprivileged run
  // would fail there and not at the two folders under test.
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir.path() + "/top").c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir.path() + "/top/locked").c_str(), 0311), 0);  // may be entered, not read
  ASSERT_EQ(chmod((dir.path() + "/closed").c_str(), 0), 0);
  // Root passes over permission bits, so the load has to run without privileges. The lambda hands
  // back its finding as text, empty for success, and the check is made outside.
  const std::string failure = RunUnprivileged([&]() -> std::string {
    const LoadResult r = Load({dir.path() + "/top", dir.path() + "/closed"});
    const std::string warnings = Warnings(r, dir);
    const std::string wanted = "top:0: cannot read directory " + dir.path() +
                               "/top/locked: Permission denied\n"
                               "closed:0: cannot read this directory: Permission denied\n";
    if (warnings != wanted) return "messages:\n" + warnings + "expected:\n" + wanted;
    // The comparison above has already proved that there are exactly two messages, so both indexes
    // exist. The kinds differ because an unreadable subfolder leaves the rest of its input usable,
    // while an unreadable input gives nothing.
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
            "Project=P.vbp\nProject=missing.vbp\nProject=g.vbg\n");
  // The link points to itself, so resolving it fails with the system's own error text.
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
            "g.vbg:8: a group lists projects, not groups: g.vbg\n"
            "loop.vbp:0: Too many levels of symbolic links\n");
  ASSERT_EQ(r.projects.size(), 1u);
  EXPECT_EQ(r.projects[0]->VBComponents().Count(), 2);
  // The form still counts as a component, but the open block takes in everything to the end of the
  // file and leaves no code lines.
  EXPECT_EQ(r.projects[0]->VBComponents().Item(2)->CodeModule().CountOfLines(), 0);
}

// The bounds of the loader, each just passed: what is read is still read,
// and each says where it was passed.
TEST(HostileInputTest, LoaderBoundsCutOrRefuseWithAMessageNamingFileAndLine) {
  ScratchDir dir;
  const std::string long_name(300, 'n');
  const std::string cut_name(255, 'n');
  dir.Write("Names.bas", "Attribute VB_Name = \"" + long_name + "\"\nPublic " + long_name +
                             " As Long\nSub " + long_name + "()\nEnd Sub\n");
  // The second line has 5 characters before the run of x and a quote behind it, 1048582 in all.
  // The cut drops the last 6, the closing quote among them, and End Sub on the next line must
  // still end the procedure.
  dir.Write("Long.bas", "Sub S()\nx = \"" + std::string(1 << 20, 'x') + "\"\nEnd Sub\n");
  dir.Write("Many.bas", std::string((1 << 20) + 1, '\n'));
  dir.Write("Nested.bas", Repeated("#If 1 Then\n", 257) + "Sub Deep()\n#Else\nSub Other()\n" +
                              Repeated("#End If\n", 257) + "Sub Shown()\nEnd Sub\n");
  dir.Write("P.vbp", "Type=Exe\nName=\"" + long_name +
                         "\"\nModule=Names.bas\nModule=Long.bas\nModule=Many.bas\n"
                         "Module=Nested.bas\n");
  const LoadResult r = Load({dir.path() + "/P.vbp"});
  EXPECT_EQ(Warnings(r, dir),
            "P.vbp:2: the project's name is longer than 255 characters, cut to 255\n"
            "P.vbp:3: the component's name is longer than 255 characters, cut to 255\n"
            "Names.bas:2: a name longer than 255 characters, cut to 255\n"
            "Names.bas:3: a name longer than 255 characters, cut to 255\n"
            "Long.bas:2: a line longer than 1048576 characters: the rest of it is ignored\n"
            "Many.bas:1048577: more than 1048576 lines: the file is not loaded\n"
            "Nested.bas:257: #If nested deeper than 256 levels: the block is not compiled\n");
  // Only the file with too many lines is refused outright, so its message is an error. It is the
  // sixth in the list above.
  EXPECT_EQ(r.messages[5].kind, LoadMessage::Kind::kError);
  ASSERT_EQ(r.projects.size(), 1u);
  VBProject& project = *r.projects[0];
  EXPECT_EQ(ToUtf8(project.Name()), cut_name);
  ASSERT_EQ(project.VBComponents().Count(), 3);  // Many.bas is not

  const VBComponent& names = *project.VBComponents().Item(1);
  EXPECT_EQ(ToUtf8(names.Name()), cut_name);
  ASSERT_EQ(names.CodeModule().Members().size(), 2u);
  EXPECT_EQ(ToUtf8(names.CodeModule().Members()[0].Name), cut_name);
  EXPECT_EQ(names.CodeModule().ProcBodyLine(FromUtf8(cut_name), kProcPlain), 2);

  const CodeModule& long_lines = project.VBComponents().Item(2)->CodeModule();
  EXPECT_EQ(long_lines.Line(2).size(), 1u << 20);
  EXPECT_EQ(long_lines.ProcCountLines(u"S", kProcPlain), 3);

  // The block too deep is skipped whole, its #Else too.
  const CodeModule& nested = project.VBComponents().Item(3)->CodeModule();
  EXPECT_THROW(nested.ProcBodyLine(u"Deep", kProcPlain), ObjectModelError);
  EXPECT_THROW(nested.ProcBodyLine(u"Other", kProcPlain), ObjectModelError);
  EXPECT_NO_THROW(nested.ProcBodyLine(u"Shown", kProcPlain));
}

TEST(HostileInputTest, ProjectAndGroupFilesPastTheirBoundsAndTooManyStrings) {
  ScratchDir dir;
  dir.Write("M.bas", "Sub S()\nEnd Sub\n");
  dir.Write("Big.vbp", "Type=Exe\n" + Repeated("Module=M.bas\n", 32768));
  dir.Write("P.vbp", "Type=Exe\nModule=M.bas\n");
  dir.Write("g.vbg", "VBGROUP 5.0\n" + Repeated("Project=P.vbp\n", 32767) + "Project=Big.vbp\n");
  // s and each copy of it hold 65,536 characters: the fourth copy is one
  // string too many and is 0.
  std::string constants = "#Const s = \"ab\"\n" + Repeated("#Const s = s & s\n", 15);
  for (int k = 1; k <= 4; ++k) constants += "#Const c" + std::to_string(k) + " = s\n";
  dir.Write("C.bas", constants + "#If c3 = s And c4 = 0 Then\nSub Fourth()\nEnd Sub\n#End If\n");
  // The line that is too long comes before the Module line, so loading C.bas shows that only the
  // rest of that one line is dropped.
  dir.Write("C.vbp", "Type=Exe\nX=" + std::string((1 << 20) + 1, 'x') + "\nModule=C.bas\n");
  dir.Write("Lines.vbp", "Type=Exe\n" + std::string(1 << 20, '\n'));
  const LoadResult r = Load({dir.path() + "/Big.vbp", dir.path() + "/g.vbg",
                             dir.path() + "/Lines.vbp", dir.path() + "/C.vbp"});
  EXPECT_EQ(Warnings(r, dir),
            "Big.vbp:32769: more than 32767 components: the project is not loaded\n"
            "g.vbg:32769: more than 32767 projects: the rest are not loaded\n"
            "Lines.vbp:1048577: more than 1048576 lines: the file is not loaded\n"
            "C.vbp:2: a line longer than 1048576 characters: the rest of it is ignored\n"
            "C.bas:20: expression cannot be read, counted as 0: constants holding more than "
            "262144 characters of strings together\n");
  ASSERT_EQ(r.projects.size(), 2u);  // P once, and C
  EXPECT_EQ(r.projects[0]->File(), dir.path() + "/P.vbp");
  EXPECT_NO_THROW(
      r.projects[1]->VBComponents().Item(1)->CodeModule().ProcBodyLine(u"Fourth", kProcPlain));
}

TEST(HostileInputTest, ADirectoryGivesAtMostItsBoundOfProjects) {
  ScratchDir dir;
  for (int k = 0; k < 32768; ++k) {
    // Starting at 100000 gives each name the same number of digits, so byte order is also numeric
    // order. The 32767th file is p132766, and p132767 is the one left out.
    const std::string number = std::to_string(100000 + k);
    dir.Write("p" + number + ".vbp", "Type=Exe\n");
  }
  const LoadResult r = Load({dir.path()});
  // The message is about the scratch folder itself, which Warnings cannot shorten, so its fields
  // are checked one by one.
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].kind, LoadMessage::Kind::kError);
  EXPECT_EQ(r.messages[0].file, dir.path());
  EXPECT_EQ(r.messages[0].text, "more than 32767 projects: the rest are not loaded");
  ASSERT_EQ(r.projects.size(), 32767u);
  EXPECT_EQ(r.projects.back()->Name(), u"p132766");  // in byte order, the last one left out
}

// A group's StartupProject= line names a project as its Project= lines do:
// the IDE lists the start-up project once, on that line.
TEST(HostileInputTest, TheStartupProjectIsAProjectOfTheGroup) {
  ScratchDir dir;
  dir.Write("A.vbp", "Type=Exe\nName=\"A\"\n");
  dir.Write("B/B.vbp", "Type=Exe\nName=\"B\"\n");
  dir.Write("g.vbg",
            "VBGROUP 5.0\nStartupProject=B\\B.vbp\nProject=A.vbp\nProject=B\\B.vbp\n"
            "startupproject = \"A.vbp\"\nStartupProject=.\n");
  const LoadResult r = Load({dir.path() + "/g.vbg"});
  EXPECT_EQ(Warnings(r, dir), "g.vbg:6: project is a directory: .\n");
  ASSERT_EQ(r.projects.size(), 2u);
  EXPECT_EQ(r.projects[0]->Name(), u"B");
  EXPECT_EQ(r.projects[1]->Name(), u"A");
}

}  // namespace
}  // namespace qorvex
