// Columns a character takes on a terminal, and cutting text to a width.
#include "report/text/display_width.h"

#include <gtest/gtest.h>

namespace qorvex::cli {
namespace {

TEST(DisplayWidthTest, WideFullwidthAndCombiningCharacters) {
  struct Case {
    char32_t c;
    int width;
  } const cases[] = {
      {U'A', 1},          {U'\u00e9', 1},     {U'\u0301', 0},  // combining acute accent
      {U'\u20dd', 0},                                          // enclosing circle
      {U'\u4e2d', 2},     {U'\u3042', 2},     {U'\uff21', 2},  // CJK, hiragana, fullwidth A
      {U'\uac00', 2},                                          // Hangul syllable
      {U'\u3099', 0},                                          // combining kana mark, Wide too
      {U'\uff61', 1},                                          // halfwidth katakana stop
      {U'\U00020000', 2}, {U'\U0002fffd', 2},                  // plane 2, unassigned too
      {U'\u4dbf', 2},     {U'\u00a1', 1},                      // ambiguous counts 1
      // Format characters are not drawn, the soft hyphen is; joining jamo add none.
      {U'\u200b', 0},     {U'\u200d', 0},     {U'\ufeff', 0},  {U'\u00ad', 1},
      {U'\u1100', 2},     {U'\u1160', 0},     {U'\u11ff', 0},  {U'\ud7b0', 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePointWidth(c.c), c.width) << std::hex << static_cast<uint32_t>(c.c);
  }
}

TEST(DisplayWidthTest, TextWidthAndCutting) {
  const std::string text =
      "a\xe4\xb8\xad"
      "e\xcc\x81"
      "b";  // a, 中, e with accent, b
  EXPECT_EQ(DisplayWidth(text), 5u);
  EXPECT_EQ(CutToWidth(text, 2), "a");  // 中 does not fit in the second column
  EXPECT_EQ(CutToWidth(text, 4),
            "a\xe4\xb8\xad"
            "e\xcc\x81");  // the mark stays with its e
  EXPECT_EQ(CutToWidth(text, 9), text);
  EXPECT_EQ(DisplayWidth("\x80\xff"), 2u);  // stray bytes: a column each
}

}  // namespace
}  // namespace qorvex::cli
