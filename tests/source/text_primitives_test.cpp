// The scanning primitives: token cutting, replacement, quote parity and
// whole-identifier search.
#include "source/text_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace qorvex {
namespace {

struct CutCase {
  std::u16string text, delimiter, token, rest;
};

TEST(CutTokenTest, SplitsAtTheFirstDelimiterAndKeepsBlanks) {
  const CutCase cases[] = {
      {u"a,b,c", u",", u"a", u"b,c"}, {u",x", u",", u"", u"x"},
      {u"abc", u",", u"abc", u""},    {u"", u",", u"", u""},
      {u"x, y", u", ", u"x", u"y"},   {u"x = 1", u"=", u"x ", u" 1"},
      {u"a,,b", u",,", u"a", u"b"},
  };
  for (const auto& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(CutToken(text, c.delimiter), c.token);
    EXPECT_EQ(text, c.rest);
  }
}

TEST(ReplaceAllTest, NeverMatchesInsertedText) {
  std::u16string text = u"If a Then b Else c";
  ReplaceAll(text, u"Then ", u"Then: ");
  EXPECT_EQ(text, u"If a Then: b Else c");
  // The replacement contains the search string: no endless growth.
  std::u16string again = u"aa";
  ReplaceAll(again, u"a", u"aa");
  EXPECT_EQ(again, u"aaaa");
  // Not aware of literals or words.
  std::u16string word = u"x = \"Else \": myElse y";
  ReplaceAll(word, u"Else ", u"Else: ");
  EXPECT_EQ(word, u"x = \"Else: \": myElse: y");
}

TEST(FindOutsideQuotesTest, JudgesLiteralsByQuoteParityFromStart) {
  // A literal with an apostrophe, then a comment apostrophe.
  const std::u16string line = u"s = \"it's\" ' comment";
  EXPECT_EQ(FindOutsideQuotes(1, line, u"'"), 12);
  // The only colon stands inside a literal behind two doubled quotes.
  EXPECT_EQ(FindOutsideQuotes(1, u"x = \"a\"\"b\"\":c\"", u":"), 0);
  // A start inside a literal counts parity from there.
  const std::u16string inside = u"x = \"a:b\"";
  EXPECT_EQ(FindOutsideQuotes(7, inside, u":"), 7);
  EXPECT_EQ(FindOutsideQuotes(1, inside, u":"), 0);
  EXPECT_EQ(FindOutsideQuotes(1, u"a: b", u":"), 2);
  EXPECT_EQ(FindOutsideQuotes(1, u"", u":"), 0);
}

// The searches skip ahead block-wise; on every text of a small alphabet they
// must agree with the definition taken position by position: texts long
// enough to span several blocks, searches that begin with or hold a quote.
TEST(FindOutsideQuotesTest, AgreesWithThePositionwiseDefinitionOnRandomTexts) {
  const char16_t alphabet[] = {u'a', u'b', u'"', u'\'', u':'};
  const std::u16string searches[] = {u"'", u":", u"\"", u"ab", u"a\"", u"\"a", u"b:b"};
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  for (int round = 0; round < 2000; ++round) {
    std::u16string text(next() % 40, u' ');
    for (auto& c : text) c = alphabet[next() % 5];
    const TextPos start = static_cast<TextPos>(next() % (text.size() + 2));
    for (const auto& search : searches) {
      TextPos expected_instr = 0, expected_outside = 0;
      int quotes = 0;
      for (TextPos p = std::max<TextPos>(start, 1); p <= static_cast<TextPos>(text.size()); ++p) {
        const bool match = std::u16string_view(text).substr(p - 1).starts_with(search);
        if (match && expected_instr == 0) expected_instr = p;
        if (match && quotes % 2 == 0) {
          expected_outside = p;
          break;
        }
        if (text[p - 1] == u'"') ++quotes;
      }
      if (start < 1) expected_instr = expected_outside = 0;
      ASSERT_EQ(InStr(start, text, search), expected_instr);
      ASSERT_EQ(FindOutsideQuotes(start, text, search), expected_outside);
    }
  }
}

TEST(FindIdentifierTest, FindsWholeIdentifiersOutsideLiterals) {
  struct Case {
    std::u16string text, name;
    TextPos expected;
  } cases[] = {
      {u"foo2: foo", u"foo", 7},
      {u"myfoo + foo_x + foo", u"foo", 17},
      {u"x = \"foo\"", u"foo", 0},
      {u"foo", u"foo", 1},
      {u"\u00e4foo", u"foo", 2},  // a non-ASCII letter is a boundary
      {u"\"a\" + foo", u"foo", 7},
      {u"foo(1)", u"foo", 1},
      {u"xfoo", u"foo", 0},
      // The right-hand boundary where the text ends: a longer name there is no match.
      {u"x = foox", u"foo", 0},
      {u"x = foo", u"foo", 5},
      {u"foo_", u"foo", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindIdentifier(1, c.text, c.name), c.expected) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(FindIdentifier(2, u"foo + foo", u"foo"), 7);
}

TEST(FindIdentifierTest, WorksBeyondSixteenBitPositions) {
  std::u16string text(40000, u' ');
  text += u"target";
  EXPECT_EQ(FindIdentifier(1, text, u"target"), 40001);
}

TEST(TrimTest, RemovesBlanksButNotTabs) {
  EXPECT_EQ(TrimBlanks(u"  a b  "), u"a b");
  EXPECT_EQ(TrimBlanks(u"\ta "), u"\ta");
  EXPECT_EQ(TrimBlanks(u"   "), u"");
  EXPECT_EQ(TrimTrailingBlanks(u"  a  "), u"  a");
}

}  // namespace
}  // namespace qorvex
