// Conditional compilation expressions: values, precedence and the cases
// that make a condition 0.
#include "platform/vbfiles/cc_expression.h"

#include <gtest/gtest.h>

#include "platform/vbfiles/conditional_compilation.h"

namespace qorvex::vbfiles {
namespace {

// Evaluates expression text against constants that ProjectConstants builds from a colon-separated
// list. EvaluateCcExpression gives an optional value, CcConditionHolds turns that into the
// decision for a branch, and EvaluateCc also tells whether a limit was passed.
TEST(CcExpressionTest, NumbersAndPrecedence) {
  // Names ignore case: debug finds Debug, and TRACE becomes 2 * 3 = 6.
  CcConstants constants = ProjectConstants(u"Debug = 2 : TRACE = debug * 3");
  struct Case {
    const char16_t* text;
    int32_t value;
  } cases[] = {
      {u"Win32", -1},
      {u"WIN16", 0},
      {u"Never_Defined", 0},
      {u"trace", 6},  // CondComp pairs use the ones before them
      {u"1 + 2 * 3", 7},
      {u"-2 ^ 2", -4},     // ^ binds tighter than unary minus
      {u"2 ^ 3 ^ 2", 64},  // left-associative
      {u"2 ^ -1", 0},      // 1 / 2 rounded half to even
      {u"(-1) ^ -1", -1},
      {u"7 / 2", 4},
      {u"5 / 2", 2},
      {u"-7 / 2", -4},
      {u"7 \\ 2", 3},
      {u"-7 \\ 2", -3},
      {u"-7 Mod 3", -1},
      {u"7 Mod -3", 1},
      {u"10 - 8 Mod 6 \\ 2", 8},  // \ before Mod before -
      {u"&HFFFFFFFF", -1},
      {u"&hFFFF", 65535},
      {u"&O17&", 15},
      {u"12%", 12},
      {u"1 = 1", -1},
      {u"1 <> 1", 0},
      {u"2 >= 3", 0},
      {u"\"abc\" < \"abd\"", -1},
      {u"\"a\"\"b\" = \"a\" & \"\"\"b\"", -1},
      {u"\"x\" + \"1\" = \"x\" & 1", -1},
      {u"Not 0", -1},
      {u"Not 1 = 2", -1},    // Not below comparison
      {u"1 Or 2 And 0", 1},  // And before Or
      {u"5 Xor 3", 6},
      {u"0 Eqv 0", -1},
      {u"-1 Imp 0", 0},
      {u"True And Not False", -1},
      {u"2147483647", INT32_MAX},
  };
  for (const Case& c : cases) {
    const std::optional<CcValue> v = EvaluateCcExpression(c.text, constants);
    ASSERT_TRUE(v.has_value()) << std::string(c.text,
                                              c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_FALSE(v->is_string);
    EXPECT_EQ(v->number, c.value);
  }
}

TEST(CcExpressionTest, WhatCannotBeReadGivesNoValue) {
  const CcConstants constants = ProjectConstants(u"S = \"text\"");
  // Overflow is an error and does not wrap: 2 ^ 31 is one above the largest value. The text "not
  // 1" fails because operator words are matched by case, unlike constant names.
  for (const char16_t* text : {
           u"1 / 0",
           u"1 \\ 0",
           u"1 Mod 0",
           u"0 ^ -1",
           u"2147483648",
           u"-2147483647 - 2",
           u"65536 * 65536",
           u"2 ^ 31",
           u"&H100000000",
           u"1.5",
           u"CLng(1)",
           u"S + 1",
           u"S = 1",
           u"Not S",
           u"S And 1",
           u"(1",
           u"1 +",
           u"\"open",
           u"not 1",
           u"1 $ 2",
           u"",
       }) {
    EXPECT_FALSE(CcConditionHolds(EvaluateCcExpression(text, constants)))
        << std::string(text, text + std::char_traits<char16_t>::length(text));
  }
  // CcConditionHolds is false for a value of 0 as well, so the missing value is checked here
  // directly.
  EXPECT_FALSE(EvaluateCcExpression(u"1 / 0", constants).has_value());
  // A string as the whole condition is 0 even though it has a value.
  const std::optional<CcValue> s = EvaluateCcExpression(u"S & 1", constants);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Text(), u"text1");
  EXPECT_FALSE(CcConditionHolds(s));
}

TEST(CcExpressionTest, CondCompPairsAndRedefinition) {
  // Split at every colon; an unreadable pair is skipped, later pairs still count.
  CcConstants c = ProjectConstants(u"A = 1 : B = ( : C = A + 1 : Win32 = 0 : junk");
  EXPECT_EQ(c.Get(u"a").number, 1);
  EXPECT_EQ(c.Get(u"B").number, 0);
  // C is 1 + 1: it sees A although the pair between them was skipped.
  EXPECT_EQ(c.Get(u"C").number, 2);
  // Win32 is -1 when nothing redefines it; the project's pair wins.
  EXPECT_EQ(c.Get(u"Win32").number, 0);
  // Names are compared with the system's lower-casing, beyond ASCII too.
  c.Define(u"ÄRGER", CcValue::Number(3));
  EXPECT_EQ(c.Get(u"ärger").number, 3);
}

TEST(CcExpressionTest, NestingAndStringLengthUpToTheirBounds) {
  const CcConstants constants = ProjectConstants(u"");
  const auto repeated = [](std::u16string_view piece, int times) {
    std::u16string s;
    for (int k = 0; k < times; ++k) s += piece;
    return s;
  };
  // The nesting bound itself is still readable and one level more is not. In the mixed case a
  // bound of 10 would give 4 rounds of three levels, 12 in all, though each kind occurs only 4
  // times. For strings, & 1 adds one character, so a literal one short of the bound just fits.
  struct Case {
    std::u16string text;
    bool readable;
  } cases[] = {
      {repeated(u"(", kCcMaxNesting) + u"1" + repeated(u")", kCcMaxNesting), true},
      {repeated(u"(", kCcMaxNesting + 1) + u"1" + repeated(u")", kCcMaxNesting + 1), false},
      {repeated(u"Not ", kCcMaxNesting) + u"0", true},
      {repeated(u"Not ", kCcMaxNesting + 1) + u"0", false},
      {repeated(u"- ", kCcMaxNesting) + u"1", true},
      {repeated(u"- ", kCcMaxNesting + 1) + u"1", false},
      // Not and minus and parentheses count together.
      {repeated(u"Not -(", kCcMaxNesting / 3 + 1) + u"1" + repeated(u")", kCcMaxNesting / 3 + 1),
       false},
      {u"\"" + std::u16string(kCcMaxStringLength - 1, u'a') + u"\" & 1", true},
      {u"\"" + std::u16string(kCcMaxStringLength, u'a') + u"\" & 1", false},
      {u"\"" + std::u16string(kCcMaxStringLength + 1, u'a') + u"\"", false},
  };
  for (const Case& c : cases) {
    const CcEvaluation e = EvaluateCc(c.text, constants);
    EXPECT_EQ(e.value.has_value(), c.readable) << c.text.size();
    // The limit must be reported for exactly the refused texts, which shows that the bound and not
    // a syntax error stopped them.
    EXPECT_EQ(e.limit_passed.empty(), c.readable) << c.text.size();
  }
}

}  // namespace
}  // namespace qorvex::vbfiles
