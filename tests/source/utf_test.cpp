// UTF-16 <-> UTF-8 at the edges, with U+FFFD for what cannot be converted.
#include "source/utf.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qorvex
