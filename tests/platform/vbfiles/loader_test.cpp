// Loading inputs: projects, groups and directories, paths whose case differs
// from disk, encodings, and inputs that are missing or broken.
#include "platform/vbfiles/loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "source/utf.h"
#include "tests/support/test_files.h"

namespace qorvex {
namespace {

using testing::Fixture;
using testing::ScratchDir;

LoadResult Load(std::vector<std::string> inputs, const std::string& encoding = "WINDOWS-1252") {
  LoadOptions options;
  options.encoding = encoding;
  return LoadInputs(inputs, options);
}

std::string Names(const VBProject& project) {
  std::string out;
  for (const auto& c : const_cast<VBProject&>(project).VBComponents())
    out += ToUtf8(c->Name()) + " ";
  return out;
}

TEST(LoaderTest, ProjectWithMissingModuleLoadsTheRest) {
  const std::string vbp = Fixture("basic/Basic.vbp");
  const LoadResult r = Load({vbp});
  ASSERT_EQ(r.projects.size(), 1u);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].kind, LoadMessage::Kind::kWarning);
  EXPECT_EQ(r.messages[0].file, vbp);
  EXPECT_EQ(r.messages[0].line, 7);
  EXPECT_NE(r.messages[0].text.find("missing.bas"), std::string::npos);

  VBProject& p = *r.projects[0];
  EXPECT_EQ(Names(p), "Helpers cWidget frmMain mdiMain plain App.RES readme.txt ");
  // Look-ups ignore case; the first of two equal procedures answers.
  const CodeModule& helpers = p.VBComponents().Item(1)->CodeModule();
  EXPECT_EQ(helpers.ProcBodyLine(u"TWICE", kProcPlain), 28);
  EXPECT_THROW(helpers.ProcStartLine(u"Twice", kProcGet), ObjectModelError);
  EXPECT_EQ(helpers.Lines(29, 2), u"\tDim local1 As Long\r\n\tTwice = n * 2 ' done _");
  EXPECT_EQ(helpers.FileLineOf(29), 31);
  const CodeModule& widget = p.VBComponents().Item(2)->CodeModule();
  EXPECT_EQ(widget.ProcStartLine(u"reset", kProcPlain), 15);
  EXPECT_EQ(widget.ProcCountLines(u"VALUE", kProcSet), 2);
}

TEST(LoaderTest, GroupsLoadEachProjectOnceAndReportWhatFails) {
  const LoadResult r = Load({Fixture("all.vbg"), Fixture("basic/Basic.vbp")});
  ASSERT_EQ(r.projects.size(), 2u);
  EXPECT_EQ(r.projects[0]->File(), Fixture("basic/Basic.vbp"));  // case as on disk
  EXPECT_EQ(ToUtf8(r.projects[1]->Name()), "Empty");             // no Name=: the file name
  EXPECT_EQ(r.projects[1]->VBComponents().Count(), 0);
  bool reported = false;
  for (const LoadMessage& m : r.messages) {
    if (m.kind == LoadMessage::Kind::kError) {
      EXPECT_EQ(m.file, Fixture("all.vbg"));
      EXPECT_EQ(m.line, 5);
      reported = true;
    }
  }
  EXPECT_TRUE(reported);
}

TEST(LoaderTest, DirectoriesInByteOrderWithoutFollowingLinks) {
  ScratchDir dir;
  for (const char* p : {"b.VBP", "a/z.vbp", "A.vbp", "a/deeper/y.Vbp"})
    dir.Write(p, "Type=Exe\r\n");
  dir.Write("notes.txt", "Type=Exe\r\n");
  ASSERT_EQ(symlink((dir.path() + "/a").c_str(), (dir.path() + "/link").c_str()), 0);

  const LoadResult r = Load({dir.path() + "/", dir.path() + "/b.VBP"});
  std::vector<std::string> files;
  for (const auto& p : r.projects) files.push_back(p->File());
  EXPECT_EQ(files, (std::vector<std::string>{dir.path() + "/A.vbp", dir.path() + "/a/deeper/y.Vbp",
                                             dir.path() + "/a/z.vbp", dir.path() + "/b.VBP"}));
  EXPECT_TRUE(r.messages.empty());
}

TEST(LoaderTest, PathsMatchSegmentsWithoutRegardToCase) {
  ScratchDir dir;
  dir.Write("Mod.bas", "Dim first\r\n");
  dir.Write("mod.bas", "Dim second\r\n");
  dir.Write("Lib/Exact.bas", "Dim exact\r\n");
  dir.Write("Lib/exact.BAS", "Dim other\r\n");
  const std::string vbp = dir.Write("p/P.vbp",
                                    "Type=Exe\r\n"
                                    "Module=A; ..\\MOD.BAS\r\n"  // first entry in byte order
                                    "Module=B; \"..\\Lib\\Exact.bas\"\r\n"  // exists as written
                                    "Module=C; C:\\Windows\\x.bas\r\n"      // drive letter: missing
                                    "Module=D; ..\\nope\\mod.bas\r\n");
  const LoadResult r = Load({vbp});
  ASSERT_EQ(r.projects.size(), 1u);
  VBComponents& c = r.projects[0]->VBComponents();
  ASSERT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Item(1)->File(), "../Mod.bas");
  EXPECT_EQ(ToUtf8(c.Item(1)->CodeModule().Members()[0].Name), "first");
  EXPECT_EQ(c.Item(2)->File(), "../Lib/Exact.bas");
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0].line, 4);
  EXPECT_EQ(r.messages[1].line, 5);
}

TEST(LoaderTest, NamesAndCodePages) {
  ScratchDir dir;
  // Windows-1251: "Модуль" as VB_Name, a Cyrillic identifier in the code.
  dir.Write("ru.bas", "Attribute VB_Name = \"\xCC\xEE\xE4\xF3\xEB\xFC\"\r\nDim \xC8\xEC\xFF\r\n");
  // Shift_JIS: "あ" as a variable.
  dir.Write("jp.bas", "Dim \x82\xA0\r\n");
  // UTF-8 without a byte order mark wins over the code page.
  dir.Write("utf8.bas", "Dim caf\xC3\xA9\r\n");
  dir.Write("named.cls", "Dim x\r\n");
  const std::string vbp = dir.Write("P.vbp",
                                    "Type=Exe\r\nModule=ru.bas\r\nModule=jp.bas\r\n"
                                    "Module=utf8.bas\r\nClass=FromLine ; named.cls\r\n");
  const auto first_member = [](const LoadResult& r, int64_t k) {
    return ToUtf8(r.projects[0]->VBComponents().Item(k)->CodeModule().Members()[0].Name);
  };
  const LoadResult cyrillic = Load({vbp}, "WINDOWS-1251");
  EXPECT_EQ(Names(*cyrillic.projects[0]), "Модуль jp utf8 FromLine ");
  EXPECT_EQ(first_member(cyrillic, 1), "Имя");
  EXPECT_EQ(first_member(cyrillic, 3), "café");
  EXPECT_EQ(first_member(Load({vbp}, "SHIFT_JIS"), 2), "あ");
  // The default reads the same bytes as Windows-1252.
  EXPECT_EQ(first_member(Load({vbp}), 1), "Èìÿ");
}

// A module saved as UTF-16 by an editor is read as such: its lines and its
// procedures are those of the same text in the IDE's own encoding.
TEST(LoaderTest, Utf16ModulesAreReadAsTheirText) {
  ScratchDir dir;
  const std::string text =
      "Attribute VB_Name = \"Wide\"\r\nPublic Sub Eins()\r\nEnd Sub\r\nPrivate Sub Zwei()\r\n"
      "End Sub\r\n";
  std::string little = "\xFF\xFE", big = "\xFE\xFF";
  for (char c : text) {
    little += {c, '\0'};
    big += {'\0', c};
  }
  dir.Write("little.bas", little);
  dir.Write("big.bas", big);
  dir.Write("ansi.bas", text);
  const LoadResult r = Load({dir.Write("P.vbp",
                                       "Type=Exe\r\nModule=little.bas\r\nModule=big.bas\r\n"
                                       "Module=ansi.bas\r\n")});
  ASSERT_EQ(r.projects.size(), 1u);
  const VBComponents& components = r.projects[0]->VBComponents();
  for (int64_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const CodeModule& code = components.Item(k)->CodeModule();
    EXPECT_EQ(components.Item(k)->Name(), u"Wide");
    EXPECT_EQ(code.CountOfLines(), 4);
    EXPECT_EQ(code.Procedures().size(), 2u);
  }
  EXPECT_TRUE(r.messages.empty());
}

TEST(LoaderTest, BrokenInputsAreMessagesAndTheRestLoads) {
  ScratchDir dir;
  const std::string not_project = dir.Write("NotAProject.vbp", "hello\r\nworld=1\r\n");
  const std::string group = dir.Write("g.vbg", "VBGROUP 5.0\r\nProject=folder.vbp\r\n");
  dir.Write("folder.vbp/inner.txt", "x");
  const std::string junk_bytes("\0\xFF\"\x1A\r\r\n\xC3\x28 Sub \0 End Sub _\n\x80\"", 24);
  dir.Write("junk.bas", junk_bytes);
  dir.Write("quotes.bas", "Dim a, \"b, c\r\nSub After(\"x)\r\nEnd Sub\r\n");
  dir.Write("designer.frm",
            "VERSION 5.00\r\nBegin VB.Form F\r\n  Begin VB.Label L\r\nEnd\r\nSub Hidden()\r\n");
  const std::string good = dir.Write("Good.vbp",
                                     "Type=Exe\r\nModule=junk.bas\r\nModule=quotes.bas\r\n"
                                     "Form=designer.frm\r\n");
  const LoadResult r =
      Load({dir.path() + "/nothing.vbp", not_project, group, dir.path() + "/x.txt", good});
  int errors = 0;
  for (const LoadMessage& m : r.messages) errors += m.kind == LoadMessage::Kind::kError;
  EXPECT_EQ(errors, 4);  // two missing paths, not a project, unreadable group entry
  ASSERT_EQ(r.projects.size(), 1u);
  VBComponents& c = r.projects[0]->VBComponents();
  ASSERT_EQ(c.Count(), 3);
  // An unbalanced quote runs to the end of its line only.
  EXPECT_EQ(ToUtf8(c.Item(2)->CodeModule().Members()[0].Name), "a");
  EXPECT_EQ(c.Item(2)->CodeModule().Procedures().size(), 1u);
  // A designer block never closed hides the rest of the file.
  EXPECT_EQ(c.Item(3)->CodeModule().CountOfLines(), 0);
}

// The files are read on one thread or several: components and messages
// come in the order of the project's lines, whichever file took longest.
TEST(LoaderTest, ManyComponentsKeepTheOrderOfTheirLines) {
  ScratchDir dir;
  std::string vbp = "Type=Exe\r\n";
  std::string expected_names;
  std::vector<int64_t> expected_lines;
  for (int k = 1; k <= 60; ++k) {
    const std::string name = "M" + std::to_string(k);
    vbp += "Module=" + name + "; " + name + ".bas\r\n";
    const int64_t line = k + 1;
    if (k % 7 == 0) {
      expected_lines.push_back(line);  // never written: a warning in its place
    } else if (k % 11 == 0) {
      dir.Write(name + ".bas/inner.txt", "x");  // a folder where the file should be
      expected_lines.push_back(line);
    } else {
      // Sizes that differ by far, so that the threads finish out of turn.
      std::string body = "Attribute VB_Name = \"" + name + "\"\r\n";
      for (int l = 0; l < (k % 3 == 0 ? 3000 : 2); ++l)
        body += "Sub P" + std::to_string(l) + "()\r\nEnd Sub\r\n";
      dir.Write(name + ".bas", body);
      expected_names += name + " ";
    }
  }
  const std::string project = dir.Write("Many.vbp", vbp);
  for (const int64_t threads : {1, 2, 8, 0}) {
    SCOPED_TRACE(threads);
    LoadOptions options;
    options.threads = threads;
    const LoadResult r = LoadInputs({project}, options);
    ASSERT_EQ(r.projects.size(), 1u);
    EXPECT_EQ(Names(*r.projects[0]), expected_names);
    std::vector<int64_t> lines;
    for (const LoadMessage& m : r.messages) {
      EXPECT_EQ(m.kind, LoadMessage::Kind::kWarning);
      EXPECT_EQ(m.file, project);
      lines.push_back(m.line);
    }
    EXPECT_EQ(lines, expected_lines);
    EXPECT_EQ(r.projects[0]->VBComponents().Item(3)->CodeModule().Procedures().size(), 3000u);
  }
}

// The progress callback hears of every file read, the project files
// included; when it says stop, loading ends with nothing half-loaded.
TEST(LoaderTest, ProgressCountsTheFilesAndCanStopTheLoading) {
  ScratchDir dir;
  std::string vbp = "Type=Exe\r\n";
  for (int k = 1; k <= 40; ++k) {
    const std::string name = "M" + std::to_string(k);
    vbp += "Module=" + name + "; " + name + ".bas\r\n";
    dir.Write(name + ".bas", "Attribute VB_Name = \"" + name + "\"\r\nSub P()\r\nEnd Sub\r\n");
  }
  const std::string first = dir.Write("a/First.vbp", "Type=Exe\r\n");
  const std::string second = dir.Write("Second.vbp", vbp);

  std::vector<int64_t> counts;
  LoadOptions options;
  options.progress = [&counts](int64_t files_read) {
    counts.push_back(files_read);
    return true;
  };
  const LoadResult all = LoadInputs({first, second}, options);
  EXPECT_FALSE(all.cancelled);
  ASSERT_EQ(all.projects.size(), 2u);
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), 42);  // both project files and 40 modules, on whichever thread
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));

  // Stopped while the second project's components are read: its file is the
  // second call, and the third comes from the loading thread before the
  // project is complete however the two readers shared its files.
  int calls = 0;
  options.progress = [&calls](int64_t) { return ++calls < 3; };
  const LoadResult stopped = LoadInputs({first, second, first}, options);
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_EQ(calls, 3);                     // not asked again once it said stop
  ASSERT_EQ(stopped.projects.size(), 1u);  // the second project, cut short, is not given
  EXPECT_EQ(stopped.projects[0]->File(), first);
}

}  // namespace
}  // namespace qorvex
