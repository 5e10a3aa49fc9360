// Statement counts, decisions and nesting of logical lines.
#include "metrics/statement_classification.h"

#include <gtest/gtest.h>

#include <vector>

namespace qorvex {
namespace {

struct Counts {
  // mccabe starts at 1, the value of code without a decision, so a single If gives 2.
  int32_t stmts = 0, mccabe = 1, indent = 0;
  int16_t depth = 0;
};

// Runs the lines in order through one set of totals, as ClassifyStatements adds to its arguments
// instead of returning a result. The depth left by one line is the start of the next, so the order
// of the lines matters. indent holds the deepest level reached, not a sum.
Counts Classify(const std::vector<std::u16string>& lines, int16_t start_depth = 0) {
  Counts c;
  c.depth = start_depth;
  for (const auto& line : lines) ClassifyStatements(line, c.depth, c.stmts, c.mccabe, c.indent);
  return c;
}

struct Case {
  const char* name;
  std::vector<std::u16string> lines;
  int32_t stmts, mccabe, indent;
  // Depth after the last line, negative when more blocks were closed than opened: "Next i, j"
  // alone gives -1.
  int16_t depth_after;
};

TEST(ClassifyStatementsTest, RuleTable) {
  // Block If: the seven lines give 6 statements, as all but End If count, and If and ElseIf raise
  // mccabe from 1 to 3. On one line Else adds nothing itself: the If and its two assignments make
  // 3. Select Case: both Case lines are decisions, "Case 2, 3" only once, while Select Case and
  // Case Else are none, so mccabe is 3.
  const Case cases[] = {
      {"block if",
       {u"If a Then", u"x = 1", u"ElseIf b Then", u"x = 2", u"Else", u"x = 3", u"End If"},
       6,
       3,
       1,
       0},
      {"one-line if else", {u"If a Then b = 1 Else b = 2"}, 3, 2, 1, 0},
      {"nested one-line ifs", {u"If a Then If b Then c"}, 3, 3, 2, 0},
      {"select case",
       {u"Select Case x", u"Case 1", u"y = 1", u"Case 2, 3", u"y = 2", u"Case Else", u"y = 0",
        u"End Select"},
       7,
       3,
       1,
       0},
      {"for on one line", {u"For i = 1 To 10: s = s + i: Next"}, 2, 2, 1, 0},
      {"do while", {u"Do While x", u"Loop"}, 1, 2, 1, 0},
      {"loop until", {u"Do", u"Loop Until x"}, 1, 2, 1, 0},
      {"while wend", {u"While x", u"Wend"}, 1, 2, 1, 0},
      {"next with two counters", {u"Next i, j"}, 0, 1, 0, -1},
      {"label and bare End", {u"Retry:", u"End"}, 2, 1, 0, 0},
      {"logical operators", {u"x = a And b Or c"}, 1, 1, 0, 0},
      {"colon inside a literal", {u"s = \"a: b\""}, 1, 1, 0, 0},
      {"Then inside a literal", {u"s = \"If a Then b\""}, 1, 1, 0, 0},
      {"one-line if with a one-line if behind Else",
       {u"If a Then b = 1 Else If c Then d"},
       4,
       3,
       2,
       0},
      {"Else inside a word", {u"myElse = 1"}, 2, 1, 0, 0},
      {"lower-case keyword", {u"if a Then"}, 1, 1, 0, 0},
      {"tab indentation", {u"\tIf a Then"}, 1, 1, 0, 0},
      {"empty line", {u""}, 0, 1, 0, 0},
      {"With and GoTo count, End With does not", {u"With x", u"GoTo l", u"End With"}, 2, 1, 0, 0},
      {"conditional compilation line", {u"#If Win64 Then"}, 1, 1, 0, 0},
      {"End Sub is no statement", {u"End Sub"}, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const Counts r = Classify(c.lines);
    EXPECT_EQ(r.stmts, c.stmts) << c.name;
    EXPECT_EQ(r.mccabe, c.mccabe) << c.name;
    EXPECT_EQ(r.indent, c.indent) << c.name;
    EXPECT_EQ(r.depth, c.depth_after) << c.name;
  }
}

// Each Classify call starts from fresh totals. Two Loop lines take the depth from 0 to -2, but
// indent stays at its starting 0. With a start depth of 3, the If opens level 4, and indent
// reports that level, not the one step gained.
TEST(ClassifyStatementsTest, DepthCarriesOverAndNegativeDepthNeverRaisesIndent) {
  Counts c = Classify({u"For i = 1 To 2", u"If a Then x = 1"});
  EXPECT_EQ(c.indent, 2);  // the one-line If's body is one level deeper
  EXPECT_EQ(c.depth, 1);   // and the depth is back after its line
  c = Classify({u"Loop", u"Loop", u"x = 1"});
  EXPECT_EQ(c.depth, -2);
  EXPECT_EQ(c.indent, 0);
  c = Classify({u"If a Then"}, 3);
  EXPECT_EQ(c.indent, 4);
}

// "Then" and "Else" are found wherever they fall in the blocks the search
// reads: on every lane, across a block's end, and in lines shorter than one.
TEST(ClassifyStatementsTest, SplitWordsFoundAtEveryOffset) {
  // Each round moves the words one character further; 17 rounds pass through every offset of a
  // block of up to 16 characters.
  for (size_t k = 1; k <= 17; ++k) {
    const std::u16string name(k, u'a');
    Counts c = Classify({u"If " + name + u" Then b = 1 Else If c Then " + name});
    // The two Ifs, "b = 1" and the last name make 4 statements; the second If lies inside the
    // first one's Else, hence level 2.
    EXPECT_EQ(c.stmts, 4) << k;
    EXPECT_EQ(c.mccabe, 3) << k;
    EXPECT_EQ(c.indent, 2) << k;
    // The quoted words must be passed over, and "Th" and "El" at the line's end are only
    // beginnings of the words. That leaves the If and one assignment.
    c = Classify({u"If " + name + u" = \"Then Else\" Then Th = El"});
    EXPECT_EQ(c.stmts, 2) << k;
    EXPECT_EQ(c.indent, 1) << k;
  }
  // In a block, Else counts as a statement of its own, so If, Else and x make 3.
  const Counts shortest = Classify({u"If a Then", u"Else x", u"End If"});
  EXPECT_EQ(shortest.stmts, 3);
  EXPECT_EQ(shortest.depth, 0);
}

}  // namespace
}  // namespace qorvex
