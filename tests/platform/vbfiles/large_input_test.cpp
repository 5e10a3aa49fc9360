// Inputs of extreme shape: a line of 100,000 characters, files of 200,000
// lines, one logical line continued over all of them, and a procedure that
// never ends. Each reads to a defined result; a reading that grew with the
// square of the input would not finish here.
#include <gtest/gtest.h>

#include <string>

#include "platform/vbfiles/cc_expression.h"
#include "platform/vbfiles/code_module_reader.h"
#include "platform/vbfiles/conditional_compilation.h"
#include "source/utf.h"

namespace qorvex::vbfiles {
namespace {

ModuleFile Read(const std::string& text) {
  return ReadCodeModule(FromUtf8(text), ProjectConstants(u""));
}

TEST(LargeInputTest, LineOfAHundredThousandCharacters) {
  // 20,000 declarators on one line, then a literal that never closes.
  std::string declarators = "Public v0";
  for (int i = 1; i < 20000; ++i) declarators += ", v" + std::to_string(i);
  ASSERT_GE(declarators.size(), 100000u);
  const std::string open_literal = "Private s: Const c = \"" + std::string(100000, ':');
  const ModuleFile m = Read(declarators + "\r\n" + open_literal + "\r\nSub P()\r\nEnd Sub\r\n");
  ASSERT_EQ(m.content.members.size(), 20000u + 3u);
  EXPECT_EQ(ToUtf8(m.content.members[19999].Name), "v19999");
  EXPECT_EQ(ToUtf8(m.content.members[20001].Name), "c");
  EXPECT_EQ(m.content.members[20001].CodeLocation, 2);
  EXPECT_EQ(m.content.lines[1].size(), open_literal.size());
  ASSERT_EQ(m.content.procedures.size(), 1u);
  EXPECT_EQ(m.content.procedures[0].BodyLine, 3);
}

TEST(LargeInputTest, TwoHundredThousandLines) {
  std::string text = "Dim gCount As Long\r\n";
  for (int i = 0; i < 50000; ++i) {
    text += "Sub P" + std::to_string(i) + "(ByVal n As Long)\r\n    gCount = gCount + n\r\n"
            "    ' comment\r\nEnd Sub\r\n";
  }
  const ModuleFile m = Read(text);
  EXPECT_EQ(m.content.lines.size(), 200001u);
  ASSERT_EQ(m.content.procedures.size(), 50000u);
  EXPECT_EQ(m.content.procedures.back().BodyLine, 199998);
  EXPECT_EQ(m.content.procedures.back().CountLines, 4);
  EXPECT_EQ(m.content.members.size(), 50001u);
  EXPECT_EQ(m.content.declaration_lines, 1);
}

TEST(LargeInputTest, ContinuationsOverTheWholeFileAndNoEndLine) {
  // One logical line over 200,000 physical lines: a declaration of one name.
  std::string continued = "Public Const Big = 1 _\r\n";
  for (int i = 0; i < 199998; ++i) continued += "  + 1 _\r\n";
  continued += "  + 1\r\n";
  const ModuleFile decl = Read(continued);
  ASSERT_EQ(decl.content.members.size(), 1u);
  EXPECT_EQ(decl.content.declaration_lines, 200000);

  // A comment continued just as far hides everything, header included.
  std::string comment = "' note _\r\n";
  for (int i = 0; i < 199998; ++i) comment += "more _\r\n";
  comment += "Sub Hidden()\r\n";
  EXPECT_TRUE(Read(comment).content.procedures.empty());

  // A procedure without an End line runs to the last line of the module.
  std::string open = "Sub Open()\r\n";
  for (int i = 0; i < 199999; ++i) open += "    x = x + 1\r\n";
  const ModuleFile m = Read(open);
  ASSERT_EQ(m.content.procedures.size(), 1u);
  EXPECT_EQ(m.content.procedures[0].CountLines, 200000);
}

}  // namespace
}  // namespace qorvex::vbfiles
