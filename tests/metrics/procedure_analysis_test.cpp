// Procedure and module measurement on small modules loaded through the
// environment: line counts, headers and parameters, continuations, one-line
// procedures, properties, declaration lines and the rows they produce.
#include <gtest/gtest.h>

#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

using Rows = std::vector<std::string>;

const VbModule kProcs{"Module", "Procs",
                      "Option Explicit\n"
                      "Private Declare Function GetTickCount Lib \"kernel32\" () As Long\n"
                      "Const TAG = \"it's\" ' apostrophe in a string\n"
                      "\n"
                      "' Comment above the header\n"
                      "\n"
                      "Public Sub First(a As Long, _\n"
                      "        b As Long)\n"
                      "    Helper a ' calls a private procedure defined below\n"
                      "    x = a + _\n"
                      "        b + _\n"
                      "        1\n"
                      "End Sub\n"
                      "Private Sub Helper(v As Long): v = 1: End Sub\n"
                      "Public Property Get Value() As Long\n"
                      "    Value = 1\n"
                      "End Property\n"
                      "Public Property Let Value(ByVal v As Long)\n"
                      "End Property\n"
                      "' trailing comment\n"};

TEST(ProcedureAnalysisTest, LinesHeadersContinuationsAndProperties) {
  TempProject project({kProcs});
  Session s(project.Load());
  s.Analyse();
  EXPECT_EQ(s.Rows(1), (Rows{
                           // comment and blank lines above the header belong to First; the
                           // two-line header counts 2 in LOC; the statement continued over
                           // three lines counts 3 in LOC and once as a statement
                           "Procs\tFirst\t2\t1\t0\t7\t2\t20%\t20%\t54\t0\t1\t0",
                           // a one-line procedure is all header
                           "Procs\tHelper\t1\t1\t0\t1\t0\t0%\t0%\t45\t1\t0\t0",
                           // property rows match no registry name: FanIn stays empty
                           "Procs\tValue(Get)\t0\t1\t0\t3\t1\t0%\t0%\t35\t\t0\t0",
                           // the comment behind the last procedure belongs to it
                           "Procs\tValue(Let)\t1\t1\t0\t2\t0\t33%\t0%\t42\t\t0\t0",
                       }));
  EXPECT_EQ(s.Rows(2), (Rows{"Procs\t1 {0...2}\t1 {1...1}\t0 {0...0}\t3.3 {1...7}\t0.8 {0...2}\t"
                             "13% {0%...33%}\t5% {0%...20%}\t54"}));
  // Three declaration lines with code (the apostrophe inside the string is
  // no comment); the Declare is neither registered nor measured; a single
  // module gets no total rows.
  EXPECT_EQ(s.Rows(3), (Rows{"Procs\t16\t3\t0 (+0)\t0 (+1)\t3 (+1)\t0\t0"}));
  // Each row's tag is its header line, for the jump to the code.
  EXPECT_EQ(s.doc->ListViewResult(1).Row(1).Tag(), u"7");
  EXPECT_EQ(s.doc->ListViewResult(1).Row(4).Tag(), u"18");
}

// A comment is looked for in the whole logical line built so far: an
// apostrophe inside a literal opened on an earlier line is none, one behind
// a "_" still ends the line's code, which then continues.
TEST(ProcedureAnalysisTest, CommentsAndLiteralsAcrossContinuedLines) {
  TempProject project({{"Module", "Lits",
                        "Public Sub Quoted()\n"
                        "    s = \"a _\n"
                        "    ' b\" & _\n"
                        "    c ' comment _\n"
                        "    d = 1 _\n"
                        "    ' e\n"
                        "    y = 1 _ ' c\n"
                        "    + 2\n"
                        "End Sub\n"}});
  Session s(project.Load());
  s.Analyse();
  EXPECT_EQ(s.Rows(1), (Rows{"Lits\tQuoted\t0\t1\t0\t9\t3\t33%\t0%\t19\t0\t0\t0"}));
}

// A statement continued over a hundred thousand lines is one statement; its
// lines are read once each, not once per line that follows.
TEST(ProcedureAnalysisTest, LongContinuationChain) {
  std::string code = "Public Sub Chain()\n    s = \"'\" _\n";
  for (int i = 0; i < 100000; ++i) code += "        & \"'\" _\n";
  code += "        & x ' the end\nEnd Sub\n";
  TempProject project({{"Module", "Long", code}});
  Session s(project.Load());
  s.Analyse();
  EXPECT_EQ(s.doc->ProcStats.Lines, 100004);
  EXPECT_EQ(s.doc->ProcStats.LOC, 100004);
  EXPECT_EQ(s.doc->ProcStats.Comment, 1);
  EXPECT_EQ(s.doc->ProcStats.Stmts, 1);
}

TEST(ProcedureAnalysisTest, CancelInsideALongProcedureLeavesAPartialRecord) {
  std::string code = "Public Sub Long1()\n";
  for (int i = 0; i < 40; ++i) code += "    x = 1\n";
  code += "End Sub\n";
  TempProject project({{"Module", "Big", code}});
  Session s(project.Load());
  // Poll 1 is step 1's poll after the only member; poll 2 is line 10.
  s.events.At(2, [&] { s.doc->ProgressForm()->C_Abbrechen.Press(); });
  s.Analyse();
  EXPECT_EQ(s.doc->ProcStats.Lines, 10);
  EXPECT_EQ(s.doc->ProcStats.Stmts, 9);
  EXPECT_EQ(s.doc->ModuleStats.ProcCount, 1);  // the partial procedure was added
  // The run then empties and disables the tables.
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(s.doc->ListViewResult(t).RowCount(), 0);
    EXPECT_FALSE(s.doc->ListViewResult(t).Enabled());
  }
  EXPECT_TRUE(s.doc->C_Analyse.Enabled());
  EXPECT_EQ(s.doc->ProgressForm(), nullptr);
}

TEST(ModuleAnalysisTest, DeclarationsOnlyModuleAndClassVariables) {
  TempProject project({{"Module", "Decls",
                        "Option Explicit\n"
                        "Public gA As Long, gB As String\n"
                        "Private mC As Integer\n"
                        "Private Const K1 = 1, K2 = 2\n"
                        "Const K3 = \"a,b\"\n"
                        "' only a comment\n"
                        "\n"
                        "Public Type T\n"
                        "    x As Long\n"
                        "End Type\n"
                        "#If Win64 Then\n"
                        "#End If\n"
                        "Dim mD As Long ' trailing\n"},
                       {"Class", "Holder", "Public Count As Long\nPublic Const C1 = 1\n"}});
  Session s(project.Load());
  s.Analyse();
  EXPECT_EQ(s.Rows(2), Rows{});
  EXPECT_EQ(s.Rows(3), (Rows{"Decls\t11\t0\t2 (+2)\t0 (+3)\t0 (+0)\t0\t0",
                             "Holder\t2\t0\t1 (+0)\t1 (+0)\t0 (+0)\t0\t0"}));
}

}  // namespace
}  // namespace qorvex::testing
