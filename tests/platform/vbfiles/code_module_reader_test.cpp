// The reading of one component file: hidden lines, comments and logical
// lines, conditional compilation, procedures and members.
#include "platform/vbfiles/code_module_reader.h"

#include <gtest/gtest.h>

#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/procedures.h"
#include "source/utf.h"

namespace qorvex::vbfiles {
namespace {

ModuleFile Read(std::initializer_list<const char*> lines, const char16_t* cond_comp = u"") {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return ReadCodeModule(FromUtf8(text), ProjectConstants(cond_comp));
}

// "Name:type:scope:location" per member.
std::string Members(const ModuleFile& m) {
  std::string out;
  for (const Member& x : m.content.members) {
    out += ToUtf8(x.Name) + ":" + std::to_string(x.Type) + ":" + std::to_string(x.Scope) + ":" +
           std::to_string(x.CodeLocation) + " ";
  }
  return out;
}

std::string MemberNames(const ModuleFile& m) {
  std::string out;
  for (const Member& x : m.content.members) out += ToUtf8(x.Name) + " ";
  return out;
}

// "Name:kind:start:count:body" per procedure.
std::string Procs(const ModuleFile& m) {
  std::string out;
  for (const Procedure& p : m.content.procedures) {
    out += ToUtf8(p.Name) + ":" + std::to_string(p.Kind) + ":" + std::to_string(p.StartLine) +
           ":" + std::to_string(p.CountLines) + ":" + std::to_string(p.BodyLine) + " ";
  }
  return out;
}

TEST(HiddenHeaderTest, HeaderDesignerBlocksAndLaterAttributes) {
  const ModuleFile m = Read({
      "VERSION 5.00",
      "Object = \"{0}#1.0#0\"; \"x.ocx\"",
      "Object={1}#1.0#0",
      "Begin VB.Form F",
      "   BeginProperty Font",
      "   EndProperty",
      "   Begin VB.Label L",
      "   End",
      "End",
      "Attribute VB_Name = \"First\"",
      "Attribute VB_Name = \"Second\"",
      "Sub A()",
      "Attribute A.VB_Description = \"x\"",
      "  Attribute = 1",
      "End Sub",
  });
  EXPECT_EQ(ToUtf8(*m.vb_name), "First");
  EXPECT_FALSE(m.mdi_form);
  ASSERT_EQ(m.content.lines, (std::vector<std::u16string>{u"Sub A()", u"End Sub"}));
  EXPECT_EQ(m.content.file_lines.size(), 2);
  EXPECT_EQ(m.content.file_lines.Of(1), 12);
  EXPECT_EQ(m.content.file_lines.Of(2), 15);

  // A blank line ends the header: the VB_Name behind it is hidden but not read.
  const ModuleFile blank = Read({"VERSION 1.0 CLASS", "", "Attribute VB_Name = \"X\"", "Dim a"});
  EXPECT_FALSE(blank.vb_name.has_value());
  EXPECT_EQ(blank.content.lines, (std::vector<std::u16string>{u"", u"Dim a"}));

  // A line that only looks like a header line ends it.
  const ModuleFile word = Read({"Beginning = 1", "Attribute VB_Name = \"Y\""});
  EXPECT_FALSE(word.vb_name.has_value());
  EXPECT_EQ(word.content.lines.size(), 1u);

  // An empty first VB_Name is no name; the second one does not stand in.
  const ModuleFile empty = Read({"Attribute VB_Name = \"\"", "Attribute VB_Name = \"Z\"", "Dim a"});
  EXPECT_FALSE(empty.vb_name.has_value());
}

TEST(StructureReadingTest, CommentsRemAndLogicalLines) {
  // Rem only where a statement begins; apostrophes inside literals are text.
  EXPECT_EQ(MemberNames(Read({
                "Dim a: Rem Dim b",
                "Remark = 1",
                "Dim c ' Dim d",
                "Dim s As String: s = \"it's\": Dim e",
                "Rem:Dim f",
                "Dim g: Rem",
                "x = 1 :   Rem Dim h",
            })),
            "a c s e g ");

  // A comment ending in " _" swallows the whole next line, End Sub included.
  EXPECT_EQ(Procs(Read({"' note _", "Sub Hidden()", "Sub Shown() ' a _", "End Sub", "End Sub"})),
            "Shown:0:1:5:3 ");
  // Without a blank before it, the '_' is part of the comment's last word: the
  // next line is code, and so is a line after an underscore alone.
  EXPECT_EQ(Procs(Read({"' see x_", "Sub A()", "End Sub", "Sub B() ' a_", "End Sub"})),
            "A:0:1:3:2 B:0:4:2:4 ");

  // Tabs count as blanks; headers and ends may be continued over lines.
  const ModuleFile tabs = Read({
      "\tPrivate\tSub\tTabbed(a, _",
      "\t\tb)",
      "\tEnd\tSub",
      "Public\t_",
      "Sub Split()",
      "End _",
      "Sub",
  });
  EXPECT_EQ(Procs(tabs), "Tabbed:0:1:3:1 Split:0:4:4:4 ");
  EXPECT_EQ(Members(tabs), "Tabbed:1:1:1 Split:1:2:4 ");

  // A continued comment ends the logical line that a continuation carried into it.
  EXPECT_EQ(Members(Read({"Dim p, _ ' first _", "q", "Dim r"})), "p:3:1:1 r:3:1:3 ");

  // Colons and literals are read on the joined logical line: a literal left
  // open at a continuation holds the colon behind it.
  EXPECT_EQ(Members(Read({"Dim a, s: s = \"x _", "y: Dim z", "Dim b: t = \"q\" _", "  & \": Dim c\""})),
            "a:3:1:1 s:3:1:1 b:3:1:3 ");
}

TEST(ProcedureTest, HeaderRecognition) {
  struct Case {
    const char16_t* statement;
    const char* expected;  // "name kind scope", or "" for no header
  } cases[] = {
      {u"Public Static Function F$(x)", "F 0 2"},
      {u"Friend Property Let P (v)", "P 1 3"},
      {u"Property Set P", "P 2 2"},
      {u"Private Property Get Ärger()", "Ärger 3 1"},
      {u"Static Sub S_1()", "S_1 0 2"},
      {u"Declare Sub X Lib \"k\"", ""},
      {u"Private Declare Function Y Lib \"k\" ()", ""},
      {u"Sub", ""},
      {u"Sub (x)", ""},
      {u"Sub A.B", ""},
      {u"Sub A%%", ""},
      {u"sub A()", ""},
      {u"Public Sub _x()", ""},
      {u"Function F×()", ""},
      {u"Property Get", ""},
      {u"End Sub", ""},
  };
  for (const Case& c : cases) {
    const std::optional<ProcedureHeader> h = ParseProcedureHeader(c.statement);
    const std::string got =
        h ? ToUtf8(h->name) + " " + std::to_string(h->kind) + " " + std::to_string(h->scope) : "";
    EXPECT_EQ(got, c.expected) << ToUtf8(c.statement);
  }
}

TEST(ProcedureTest, DeclarationSectionAndBlocks) {
  const ModuleFile m = Read({
      "Option Explicit",
      "Dim a ' x",
      "' comment",
      "Rem comment",
      "",
      "' header comment",
      "Sub A()",
      "End Sub",
      "' between",
      "Function B()",
      "End Function",
      "",
  });
  EXPECT_EQ(m.content.declaration_lines, 2);
  EXPECT_EQ(Procs(m), "A:0:3:6:7 B:0:9:4:10 ");

  const ModuleFile none = Read({"Option Explicit", "", "' only declarations"});
  EXPECT_EQ(none.content.declaration_lines, 3);
  EXPECT_TRUE(none.content.procedures.empty());

  // Without End lines: each ends before the next header, the last at the end.
  const ModuleFile open = Read({"Sub A()", "  x = 1", "' c", "Sub B()", "  y = 2"});
  EXPECT_EQ(open.content.declaration_lines, 0);
  EXPECT_EQ(Procs(open), "A:0:1:3:1 B:0:4:2:4 ");
}

TEST(ConditionalCompilationTest, OnlyCompiledBranchesDeclare) {
  const ModuleFile m = Read(
      {
          "#If VBA7 Then",
          "Private Declare PtrSafe Sub Sleep Lib \"k\" (ByVal n As LongPtr)",
          "Sub OnlyVba7()",
          "End Sub",
          "#Else",
          "Private Declare Sub Sleep Lib \"k\" (ByVal n As Long)",
          "#End If",
          "#Const Mode = 2",
          "#If Mode = 1 Then",
          "Dim m1",
          "#ElseIf mode = 2 Then",
          "Dim m2",
          "#ElseIf Mode = 2 Then",
          "Dim m2again",
          "#Else",
          "Dim mElse",
          "#Else",
          "Dim mElse2",
          "#End If",
          "#If 1 Then ' a comment may follow",
          "Dim withThen",
          "#End If",
          "#If 1 Then Dim x",
          "Dim notTaken",
          "#Else",
          "Dim elseOfNoThen",
          "#End If",
          "#If False Then",
          "  #If True Then",
          "Dim nestedInSkipped",
          "  #Else",
          "Dim nestedElse",
          "  #End If",
          "Dim stillSkipped _",
          "#Else",
          "Dim afterNested",
          "#End If",
          "#End If",
          "#Else",
          "#If Win32 _",
          "  Then",
          "Dim continuedDirective",
          "#End If",
          "#If False Then",
          "#Const Mode = 1",
          "#End If",
          "#If Mode = 2 Then",
          "Dim modeStill2",
          "#End If",
          "#If DEBUGMODE Then",
          "Dim fromCondComp",
          "#End If",
          "#If Unclosed Then",
          "Dim neverSeen",
      },
      u"DEBUGMODE = -1");
  EXPECT_EQ(MemberNames(m),
            "Sleep m2 withThen elseOfNoThen afterNested continuedDirective modeStill2 "
            "fromCondComp ");
  EXPECT_EQ(m.content.members.front().CodeLocation, 6);
  EXPECT_TRUE(m.content.procedures.empty());
  EXPECT_EQ(m.content.declaration_lines, static_cast<int64_t>(m.content.lines.size()));
  // The lines stay as stored.
  EXPECT_EQ(m.content.lines[2], u"Sub OnlyVba7()");
}

// A directive is read as its whole logical line, and "Then" is found as a
// token wherever one ends.
TEST(ConditionalCompilationTest, DirectivesAsWholeLogicalLinesAndThenAsAToken) {
  const ModuleFile m = Read({
      "#If True Then",
      "Dim a1",
      "#End _",
      "If",
      "#Else",  // stray, since the block is closed
      "Dim a2",
      "#If \"a\" = \"a\"Then",
      "Dim a3",
      "#End If",
      "#If &H1&Then",
      "Dim a4",
      "#End If",
      "#If x = \"Then",  // inside a literal left open: no Then, condition 0
      "Dim notTaken1",
      "#End If",
      "#If xThen",
      "Dim notTaken2",
      "#End If",
  });
  EXPECT_EQ(MemberNames(m), "a1 a2 a3 a4 ");
}

TEST(MemberTest, DeclarationsAndWhatDeclaresNothing) {
  const ModuleFile m = Read({
      "Private Declare Function GetA& Lib \"k\" ()",
      "Declare Sub DoB Lib \"k\" ()",
      "Public Declare PtrSafe Function NotCounted Lib \"k\" ()",
      "Friend Event Fired(ByVal x As Long)",
      "Private Event Quiet()",
      "Global Const G1 = 1, G2 = \"a,b\"",
      "Private Const P1 As Long = 5",
      "Const C1 = (1, 2), C2 = 3",
      "Dim WithEvents W1 As Foo, v2(1 To 5, 2) As Long, v3 As String * 10",
      "Public Static NotAVar",
      "Dim Sub",
      "Global gv%, 1bad, _ok",
      "Public Type T",
      "  Dim NotInType As Long",
      "End Type",
      "Enum E",
      "  Public NotInEnum",
      "End Enum",
      "Implements IFoo",
      "DefInt A-Z",
      "Option Base 1",
      "Public Sub S()",
      "  Dim local As Long",
      "  Const LC = 1",
      "End Sub",
      "Public v4",
      "Private Property Get Prop()",
      "End Property",
      "Public Property Let PROP(v)",
      "End Property",
  });
  EXPECT_EQ(Members(m),
            "GetA:1:1:1 DoB:1:2:2 Fired:4:2:4 Quiet:4:2:5 G1:5:2:6 G2:5:2:6 P1:5:1:7 "
            "C1:5:1:8 C2:5:1:8 W1:3:1:9 v2:3:1:9 v3:3:1:9 gv:3:2:12 S:1:2:22 v4:3:2:26 "
            "Prop:2:1:27 ");
  EXPECT_EQ(Procs(m), "S:0:22:4:22 Prop:3:26:3:27 PROP:1:29:2:29 ");
}

}  // namespace
}  // namespace qorvex::vbfiles
