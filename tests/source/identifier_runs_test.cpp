// The block-wise identifier runs against a reading unit by unit: runs and
// literals across block borders, doubled quotes, a literal left open, and
// units next to the identifier characters or sharing a byte with them.
#include "source/identifier_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "source/text_primitives.h"
#include "tests/support/random_text.h"

namespace qorvex {
namespace {

using Runs = std::vector<std::pair<size_t, size_t>>;

Runs BlockRuns(std::u16string_view text) {
  Runs runs;
  ForEachIdentifierRun(text, [&](size_t begin, size_t end) { runs.emplace_back(begin, end); });
  return runs;
}

// The same reading, one unit after the other.
Runs UnitRuns(std::u16string_view text) {
  Runs runs;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'"') {
      i = text.find(u'"', i + 1);
      if (i == std::u16string_view::npos) break;
      ++i;
    } else if (IsIdentifierChar(text[i])) {
      size_t end = i + 1;
      while (end < text.size() && IsIdentifierChar(text[end])) ++end;
      runs.emplace_back(i, end);
      i = end;
    } else {
      ++i;
    }
  }
  return runs;
}

TEST(IdentifierRunsTest, RunsOutsideLiterals) {
  const std::u16string text = u"x = \"a b\" & y_1:Call Foo(\"\"\"q\"\"\", z) \"open";
  const Runs expected = {{0, 1}, {12, 15}, {16, 20}, {21, 24}, {34, 35}};
  EXPECT_EQ(BlockRuns(text), expected);
  EXPECT_EQ(BlockRuns(u""), Runs{});
  EXPECT_EQ(BlockRuns(u"\"never closed abc"), Runs{});
}

TEST(IdentifierRunsTest, RunsAndLiteralsAcrossBlockBorders) {
  // A run or a literal of every length, starting at every offset around the
  // first two block borders.
  for (size_t offset = 50; offset <= 140; ++offset) {
    for (size_t length : {1, 2, 13, 14, 15, 64, 65, 70}) {
      std::u16string text(offset, u' ');
      text += std::u16string(length, u'w') + u" v";
      EXPECT_EQ(BlockRuns(text), UnitRuns(text)) << offset << " " << length;
      std::u16string literal(offset, u'a');
      literal[offset - 1] = u'"';
      literal += std::u16string(length, u'w') + u"\"bc";
      EXPECT_EQ(BlockRuns(literal), UnitRuns(literal)) << offset << " " << length;
    }
  }
}

TEST(IdentifierRunsTest, MixedTextsAgreeWithTheUnitByUnitReading) {
  // Units around the identifier characters ('@' '[' '`' '{' ':' '/'), the
  // quote, and units sharing a byte with them (U+0161, U+2261, U+0122,
  // U+2200, U+0130).
  const std::u16string alphabet =
      u"aZz0_9AG\" @[`{:/ \u0161\u2261\u0122\u2200\u0130\u00E9";
  testing::RandomTexts texts(7);
  for (int round = 0; round < 400; ++round) {
    const std::u16string text = texts.Next(alphabet, 300);
    EXPECT_EQ(BlockRuns(text), UnitRuns(text)) << round;
  }
}

}  // namespace
}  // namespace qorvex
