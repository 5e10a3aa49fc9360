// UTF-16 <-> UTF-8 at the edges, with U+FFFD for what cannot be converted.
#include "source/utf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qorvex {
namespace {

TEST(UtfTest, RoundTripsAndReplacesInvalidInput) {
  const std::u16string text = u"\u00d8 Prozeduren \U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(u"\u00d8"), "\xc3\x98");
  EXPECT_EQ(ToUtf8(std::u16string(1, char16_t{0xD800})), "\xef\xbf\xbd");
  EXPECT_EQ(FromUtf8("a\xff" "b"), u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xc0\xaf"), u"\uFFFD");  // overlong form
}

// ASCII goes through in runs; every kind of unit at a run's either end.
TEST(UtfTest, AppendsRunsOfAsciiAndSingleUnitsAlike) {
  const struct {
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {u"", ""},
      {u"ab\u00e4cd", "ab\xc3\xa4" "cd"},
      {u"\u20ac1", "\xe2\x82\xac" "1"},
      {u"x\U0001F600", "x\xf0\x9f\x98\x80"},
      {u"x" + std::u16string(1, char16_t{0xDC00}) + u"y", "x\xef\xbf\xbdy"},
      {u"z" + std::u16string(1, char16_t{0xD83D}), "z\xef\xbf\xbd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(c.text), c.utf8);
    std::string out = "#";
    AppendAsUtf8(out, c.text);
    EXPECT_EQ(out, "#" + c.utf8);
  }
}

// Blocks of ASCII go in eight units at a time: a unit beyond ASCII at every
// offset of the first blocks, with ASCII on both sides, and U+0141 and
// U+4100, which share a byte with 'A'.
TEST(UtfTest, AsciiBlocksStopAtTheFirstOtherUnit) {
  for (size_t before = 0; before <= 20; ++before) {
    const std::pair<char16_t, const char*> others[] = {
        {u'\u0141', "\xc5\x81"}, {u'\u4100', "\xe4\x84\x80"}, {u'\u00e4', "\xc3\xa4"}};
    for (const auto& [other, utf8] : others) {
      const std::u16string text = std::u16string(before, u'A') + other + u"0123456789";
      const std::string expected = std::string(before, 'A') + utf8 + "0123456789";
      std::string out = "#";
      AppendAsUtf8(out, text);
      EXPECT_EQ(out, "#" + expected) << before;
    }
  }
}

}  // namespace
}  // namespace qorvex
