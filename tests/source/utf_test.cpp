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

}  // namespace
}  // namespace qorvex
