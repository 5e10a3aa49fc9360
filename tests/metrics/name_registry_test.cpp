// Calls, data reads and writes, and module coupling found by the registry
// scans, on small projects loaded through the environment.
#include "metrics/name_registry.h"

#include <gtest/gtest.h>

#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

using Rows = std::vector<std::string>;

// A call is matched by name without regard to case, and it counts for each public procedure of
// that name. Caller's two calls therefore give each Shared a fan-in of 2 and Caller a fan-out of
// 4. Recurse calling itself changes neither of its counts.
TEST(NameRegistryTest, CallsRecursionAndSameNamedProceduresInTwoModules) {
  TempProject project({{"Module", "ModA",
                        "Option Explicit\n"
                        "Public Sub Shared()\n"
                        "End Sub\n"
                        "Private Sub Recurse(ByVal n As Long)\n"
                        "    If n > 0 Then Recurse n - 1\n"
                        "End Sub\n"},
                       {"Module", "ModB", "Public Sub Shared()\nEnd Sub\n"},
                       {"Module", "ModC", "Public Sub Caller()\n    Shared\n    shared\nEnd Sub\n"}});
  Session s(project.Load());
  s.Analyse();
  EXPECT_EQ(s.Rows(1), (Rows{
                           "ModA\tShared\t0\t1\t0\t2\t0\t0%\t0%\t19\t2\t0\t0",
                           "ModA\tRecurse\t1\t2\t1\t3\t2\t0%\t0%\t36\t0\t0\t0",
                           "ModB\tShared\t0\t1\t0\t2\t0\t0%\t0%\t19\t2\t0\t0",
                           "ModC\tCaller\t0\t1\t0\t4\t2\t0%\t0%\t19\t0\t4\t0",
                       }));
  // The total row averages over the four procedures, not over the module averages: McCabe is (1 +
  // 2 + 1 + 1) / 4 = 1.25, printed as 1.3, and LOC is 11 / 4 = 2.75, printed as 2.8. The last
  // column is the longest line, so the total takes 36 from ModA.
  EXPECT_EQ(s.Rows(2), (Rows{
                           "ModA\t0.5 {0...1}\t1.5 {1...2}\t0.5 {0...1}\t2.5 {2...3}\t1 {0...2}\t"
                           "0% {0%...0%}\t0% {0%...0%}\t36",
                           "ModB\t0 {0...0}\t1 {1...1}\t0 {0...0}\t2 {2...2}\t0 {0...0}\t"
                           "0% {0%...0%}\t0% {0%...0%}\t19",
                           "ModC\t0 {0...0}\t1 {1...1}\t0 {0...0}\t4 {4...4}\t2 {2...2}\t"
                           "0% {0%...0%}\t0% {0%...0%}\t19",
                           "(gesamt)\t0.3 {0...1}\t1.3 {1...2}\t0.3 {0...1}\t2.8 {2...4}\t1 {0...2}\t"
                           "0% {0%...0%}\t0% {0%...0%}\t36",
                       }));
  // The last two columns count coupled modules, not calls: ModC reaches two modules, and ModA is
  // reached by one although it is called twice. ModA's 6 lines are one declaration line plus
  // procedures of 2 and 3. The total row leaves both coupling columns blank.
  EXPECT_EQ(s.Rows(3), (Rows{
                           "ModA\t6\t2\t0 (+0)\t0 (+0)\t1 (+1)\t1\t0",
                           "ModB\t2\t0\t0 (+0)\t0 (+0)\t1 (+0)\t1\t0",
                           "ModC\t4\t2\t0 (+0)\t0 (+0)\t1 (+0)\t0\t2",
                           "(gesamt)\t12\t4\t0 (+0)\t0 (+0)\t3 (+1)\t\t",
                       }));
  // At takes the using module first, then the used one, both numbered from 1 in project order. The
  // cells hold single uses, here two calls per target, and the reverse direction stays 0.
  EXPECT_EQ(s.doc->couplingMatrix.At(3, 1), 2);
  EXPECT_EQ(s.doc->couplingMatrix.At(3, 2), 2);
  EXPECT_EQ(s.doc->couplingMatrix.At(1, 3), 0);
}

struct FlowCase {
  const char* name;
  std::string procedure;  // the last procedure of module Case
  // Slot 1 counts public globals of another module, slot 2 variables of the module itself, and
  // slot 3 parameters and the function result. Slot 0 stays 0 in these cases.
  std::array<int32_t, 4> in, out;
};

// Globals holds the global names; Case is measured alone, so ProcStats
// holds its last procedure when the run ends.
TEST(NameRegistryTest, ReadsAndWritesByKind) {
  // A use is a write only when the name starts its statement and an equals sign follows, with a
  // type character skipped, or when the name ends the text. After Let, Set or Then it is a read. A
  // variable counts at most once per direction, so two lines that both read and write gA give 1
  // and 1.
  const FlowCase cases[] = {
      {"statement start is a write", "Sub T()\n    gA = 1\nEnd Sub\n", {0, 0, 0, 0}, {0, 1, 0, 0}},
      {"type character skipped", "Sub T()\n    gA% = 1\nEnd Sub\n", {0, 0, 0, 0}, {0, 1, 0, 0}},
      {"one-line If reads", "Sub T()\n    If gA = 1 Then gB = 2\nEnd Sub\n", {0, 2, 0, 0}, {0, 0, 0, 0}},
      {"Let and Set read", "Sub T()\n    Let gA = 1\n    Set gB = Nothing\nEnd Sub\n", {0, 2, 0, 0}, {0, 0, 0, 0}},
      {"x(2) = 1 reads", "Sub T()\n    mLocal(2) = 1\nEnd Sub\n", {0, 0, 1, 0}, {0, 0, 0, 0}},
      {"many uses count once each way", "Sub T()\n    gA = gA + 1\n    gA = gA * 2\nEnd Sub\n",
       {0, 1, 0, 0}, {0, 1, 0, 0}},
      {"literals, comments and longer names don't count",
       "Sub T()\n    Debug.Print \"gA\", gAx, xgA ' gA\nEnd Sub\n", {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"ByVal assigned is no output, ByRef is",
       "Sub T(ByVal a As Long, b As Long)\n    a = 1\n    b = 2\nEnd Sub\n", {0, 0, 0, 0}, {0, 0, 0, 1}},
      {"Function result and parameter read", "Function F(x As Long) As Long\n    F = x\nEnd Function\n",
       {0, 0, 0, 1}, {0, 0, 0, 1}},
      {"private global is invisible to other modules", "Sub T()\n    mHidden = 1\nEnd Sub\n",
       {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"a name ending the text is written", "Sub T()\n    gA", {0, 0, 0, 0}, {0, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    TempProject project({{"Module", "Globals",
                          "Public gA As Long\nPublic gB As Object\nPrivate mHidden As Long\n"},
                         {"Module", "Case", "Private mLocal(5) As Long\n" + c.procedure}});
    Session s(project.Load());
    // Only Case is measured, yet the names declared in Globals must still be registered, or gA and
    // gB would not be found.
    s.Analyse(u"Case");
    EXPECT_EQ(s.doc->ProcStats.DataIn, c.in) << c.name;
    EXPECT_EQ(s.doc->ProcStats.DataOut, c.out) << c.name;
  }
}

TEST(NameRegistryTest, GlobalUsesFromAnotherModuleFeedTheMatrix) {
  TempProject project({{"Module", "B", "Public gShared As Long\nPublic Sub Local1()\n    gShared = 1\nEnd Sub\n"},
                       {"Module", "A", "Sub UseIt()\n    gShared = gShared + gShared\nEnd Sub\n"}});
  Session s(project.Load());
  s.Analyse();
  // Module B is 1 and A is 2 because B comes first in the project; names don't decide the order.
  // The write and both reads each add 1 to the cell.
  EXPECT_EQ(s.doc->couplingMatrix.At(2, 1), 3);  // three uses in A of B's global
  EXPECT_EQ(s.doc->couplingMatrix.At(1, 2), 0);  // uses within B change no cell
  // The cell's 3 uses still make only one coupled module, so B's fan-in and A's fan-out are both
  // 1.
  EXPECT_EQ(s.Rows(3)[0], "B\t4\t1\t1 (+0)\t0 (+0)\t1 (+0)\t1\t0");
  EXPECT_EQ(s.Rows(3)[1], "A\t3\t1\t0 (+0)\t0 (+0)\t1 (+0)\t0\t1");
}

TEST(NameRegistryTest, AssignmentTarget) {
  // The two positions count from 1 and enclose the name: the character before it and the one after
  // it. In the first case 1 is the colon and 3 the blank around x.
  const std::u16string text = u":x = 1:if x = 1 then:x% = 2: y(x) = 3:x";
  EXPECT_EQ(IsAssignmentTarget(text, 1, 3), kVbTrue);     // :x = 1
  EXPECT_EQ(IsAssignmentTarget(text, 10, 12), kVbFalse);  // if x
  EXPECT_EQ(IsAssignmentTarget(text, 21, 23), kVbTrue);   // :x% = 2
  EXPECT_EQ(IsAssignmentTarget(text, 31, 33), kVbFalse);  // y(x)
  // The text has 39 characters, so 40 lies one past its end and must be accepted as the position
  // after the name.
  EXPECT_EQ(IsAssignmentTarget(text, 38, 40), kVbTrue);   // x ending the text
}

}  // namespace
}  // namespace qorvex::testing
