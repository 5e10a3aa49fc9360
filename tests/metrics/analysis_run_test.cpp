// The analysis run: one module or all, cancel in either step, a failure, an
// environment change during the run, and the state the window is left in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "source/utf.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

using Rows = std::vector<std::string>;

std::vector<VbModule> ThreeModules() {
  return {{"Module", "A", "Public gA As Long\nPublic Sub PA()\n    PB\n    gA = 1\nEnd Sub\n"},
          {"Module", "B", "Public Sub PB()\n    PA: PC\nEnd Sub\n"},
          {"Class", "C", "Public Sub PC()\n    PB\n    gA = 2\nEnd Sub\n"}};
}

void ExpectEmptyAndDisabled(const Session& s) {
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(s.doc->ListViewResult(t).RowCount(), 0) << "table " << t;
    EXPECT_FALSE(s.doc->ListViewResult(t).Enabled()) << "table " << t;
  }
}

void ExpectOrderlyEnd(const Session& s) {
  EXPECT_TRUE(s.doc->C_Analyse.Enabled());
  EXPECT_EQ(s.doc->ProgressForm(), nullptr);
  EXPECT_EQ(static_cast<RecordingRepaintLock*>(s.runtime.repaint)->locked, nullptr);
}

TEST(AnalysisRunTest, AllModulesFillFanInAndFanOut) {
  TempProject project(ThreeModules());
  Session s(project.Load());
  s.doc->TabStrip1.Select(3);
  s.Analyse();
  EXPECT_EQ(s.Rows(3),
            (Rows{"A\t5\t2\t1 (+0)\t0 (+0)\t1 (+0)\t2\t1", "B\t3\t2\t0 (+0)\t0 (+0)\t1 (+0)\t2\t2",
                  "C\t4\t2\t0 (+0)\t0 (+0)\t1 (+0)\t1\t2",
                  "(gesamt)\t12\t6\t1 (+0)\t0 (+0)\t3 (+0)\t\t"}));
  // Procedure fan-in: PB is called from A and C.
  EXPECT_EQ(s.Rows(1)[0].substr(0, 5), "A\tPA\t");
  EXPECT_EQ(s.doc->ListViewResult(1).Row(1).SubItem(10), u"1");
  EXPECT_EQ(s.doc->ListViewResult(1).Row(2).SubItem(10), u"2");
  EXPECT_EQ(s.doc->ListViewResult(1).Row(3).SubItem(10), u"1");
  // The run ends on the first tab, with the tables enabled.
  EXPECT_EQ(s.doc->TabStrip1.SelectedIndex(), 1);
  EXPECT_TRUE(s.doc->ListViewResult(1).Visible());
  EXPECT_FALSE(s.doc->ListViewResult(3).Visible());
  EXPECT_TRUE(s.doc->ListViewResult(1).Enabled());
  ExpectOrderlyEnd(s);
}

TEST(AnalysisRunTest, OneSelectedModule) {
  TempProject project(ThreeModules());
  Session s(project.Load());
  s.Analyse(u"B");
  // Only B is measured; its fan-in is unknown, its fan-out complete; a
  // single module gets no total rows.
  EXPECT_EQ(s.Rows(3), (Rows{"B\t3\t2\t0 (+0)\t0 (+0)\t1 (+0)\t???\t2"}));
  EXPECT_EQ(s.Rows(2).size(), 1u);
  // PB's fan-in counts only references from B: none.
  EXPECT_EQ(s.Rows(1), (Rows{"B\tPB\t0\t1\t0\t3\t2\t0%\t0%\t15\t0\t2\t0"}));
}

TEST(AnalysisRunTest, CancelInEitherStepEmptiesAndDisablesTheTables) {
  for (const int64_t poll : {1, 4, 5}) {  // step 1 (first and last member), step 2
    TempProject project(ThreeModules());
    Session s(project.Load());
    s.events.At(poll, [&] { s.doc->ProgressForm()->PressEscape(); });
    s.Analyse();
    EXPECT_NE(s.doc->CancelRequested, 0) << "poll " << poll;
    ExpectEmptyAndDisabled(s);
    ExpectOrderlyEnd(s);
    EXPECT_TRUE(s.messages.messages.empty());
  }
}

TEST(AnalysisRunTest, AnOverflowEndsTheRunWithAMessage) {
  TempProject project({{"Module", "A", "Public Sub Target()\nEnd Sub\n"},
                       {"Module", "B", CallingProcedure("Caller", {"Target"}, 40000)}});
  Session s(project.Load());
  s.Analyse();
  ASSERT_TRUE(s.doc->LastFailure().has_value());
  // The counter's owner, as its module spells it, and where the run was.
  EXPECT_EQ(s.doc->LastFailure()->what, "fan-in of Target (module A) exceeds 32767");
  EXPECT_EQ(s.doc->LastFailure()->module, u"B");
  EXPECT_EQ(s.doc->LastFailure()->procedure, u"Caller");
  EXPECT_EQ(s.doc->LastFailure()->Describe(),
            "fan-in of Target (module A) exceeds 32767 while measuring Caller (module B)");
  ASSERT_EQ(s.messages.messages.size(), 1u);
  EXPECT_NE(ToUtf8(s.messages.messages[0].text).find("Prozedur: Caller"), std::string::npos);
  ExpectEmptyAndDisabled(s);
  ExpectOrderlyEnd(s);
  // The next run starts afresh.
  s.Analyse(u"A");
  EXPECT_FALSE(s.doc->LastFailure().has_value());
  EXPECT_EQ(s.Rows(1).size(), 1u);
}

TEST(AnalysisRunTest, ACouplingOverflowNamesItsCell) {
  // Module A declares Target twice: each call from B counts twice for A, so
  // the cell B -> A overflows while Target's fan-in is still below the limit.
  TempProject project(
      {{"Module", "A", "Public Sub Target()\nEnd Sub\nPublic Sub Target()\nEnd Sub\n"},
       {"Module", "B", CallingProcedure("Caller", {"Target"}, 20000)}});
  Session s(project.Load());
  s.Analyse();
  ASSERT_TRUE(s.doc->LastFailure().has_value());
  EXPECT_EQ(s.doc->LastFailure()->Describe(),
            "coupling B \u2192 A exceeds 32767 while measuring Caller (module B)");
}

TEST(AnalysisRunTest, TooManyModulesToNumberGiveTheCountAndTheLimit) {
  for (const int64_t count : {32767, 32768}) {
    auto project = std::make_shared<VBProject>(u"Many");
    for (int64_t i = 1; i <= count; ++i) {
      project->VBComponents().Add(std::make_shared<VBComponent>(u"M" + FromUtf8(std::to_string(i)),
                                                                kStdModule, CodeModuleContent{}));
    }
    auto vbe = std::make_shared<VBE>();
    vbe->VBProjects().Add(project);
    Session s(vbe);
    s.Analyse();
    if (count == 32767) {
      EXPECT_FALSE(s.doc->LastFailure().has_value());
    } else {
      ASSERT_TRUE(s.doc->LastFailure().has_value());
      EXPECT_EQ(s.doc->LastFailure()->Describe(),
                "32768 components exceed the module index limit of 32767");
    }
  }
}

TEST(AnalysisRunTest, AComponentAddedDuringTheRunStopsIt) {
  TempProject project(ThreeModules());
  Session s(project.Load());
  auto extra = std::make_shared<VBComponent>(u"Extra", kStdModule, CodeModuleContent{});
  s.events.At(2, [&] { s.vbe->VBProjects().Item(1)->VBComponents().Add(extra); });
  s.Analyse();
  ExpectEmptyAndDisabled(s);
  ExpectOrderlyEnd(s);
  ASSERT_EQ(s.messages.messages.size(), 1u);
  EXPECT_EQ(s.doc->ComboModul.List(4), u"Extra");
}

TEST(AnalysisRunTest, EventsBetweenRunsEmptyTheTablesExceptAProjectRename) {
  TempProject project(ThreeModules());
  Session s(project.Load());
  s.Analyse();
  s.vbe->VBProjects().Rename(1, u"Renamed");
  EXPECT_EQ(s.doc->ComboProjekt.List(0), u"Renamed");
  EXPECT_EQ(s.Rows(3).size(), 4u);
  s.vbe->VBProjects().Item(1)->VBComponents().Rename(2, u"B2");
  EXPECT_EQ(s.doc->ComboModul.List(2), u"B2");
  ExpectEmptyAndDisabled(s);
}

TEST(AnalysisRunTest, ProjectWithoutComponents) {
  auto vbe = std::make_shared<VBE>();
  vbe->VBProjects().Add(std::make_shared<VBProject>(u"Empty"));
  Session s(vbe);
  s.Analyse();
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(s.doc->ListViewResult(t).RowCount(), 0);
    EXPECT_TRUE(s.doc->ListViewResult(t).Enabled());
  }
  EXPECT_TRUE(s.messages.messages.empty());
  ExpectOrderlyEnd(s);
}

}  // namespace
}  // namespace qorvex::testing
