// Decoding of files to UTF-16 and splitting into physical lines.
#include "platform/vbfiles/decoding.h"

#include <gtest/gtest.h>

#include "platform/vbfiles/lines.h"

namespace qorvex::vbfiles {
namespace {

TEST(DecodingTest, StrictUtf8DecidesBetweenUtf8AndTheCodePage) {
  struct Case {
    const char* bytes;
    bool utf8;
  } cases[] = {
      {"plain ASCII", false},           // no multi-byte sequence: the code page
      {"caf\xC3\xA9", true},            // é
      {"\xF0\x9F\x98\x80", true},       // U+1F600
      {"caf\xC3\xA9 \xE9", false},      // one invalid byte spoils it
      {"\xC0\xAF", false},              // overlong
      {"\xE0\x80\xAF", false},          // overlong
      {"\xED\xA0\x80", false},          // surrogate
      {"\xF4\x90\x80\x80", false},      // above U+10FFFF
      {"\xE2\x82", false},              // cut off
  };
  for (const Case& c : cases) EXPECT_EQ(IsMultiByteUtf8(c.bytes), c.utf8) << c.bytes;

  Decoder decoder("WINDOWS-1252");
  ASSERT_TRUE(decoder.ok());
  EXPECT_EQ(decoder.Decode("caf\xC3\xA9"), u"café");
  // Not valid UTF-8 as a whole, so every byte is Windows-1252.
  EXPECT_EQ(decoder.Decode("caf\xC3\xA9 \xE9"), u"cafÃ© é");
}

TEST(DecodingTest, ByteOrderMarkMakesUtf8WithOneReplacementPerInvalidSubpart) {
  Decoder decoder("WINDOWS-1252");
  EXPECT_EQ(decoder.Decode("\xEF\xBB\xBFx\xC3\xA9"), u"xé");
  // E2 82 is one maximal subpart; F0 80 80 are three (80 cannot follow F0).
  EXPECT_EQ(decoder.Decode("\xEF\xBB\xBF\xE2\x82" "A\xF0\x80\x80" "B\xED\xA0\x80"),
            u"\uFFFDA\uFFFD\uFFFD\uFFFDB\uFFFD\uFFFD\uFFFD");
}

TEST(DecodingTest, CodePagesThroughIconvWithReplacementForUndefinedBytes) {
  Decoder western("WINDOWS-1252");
  EXPECT_EQ(western.Decode("\x80\x81x\x9F"), u"€\uFFFDxŸ");

  Decoder cyrillic("WINDOWS-1251");
  ASSERT_TRUE(cyrillic.ok());
  EXPECT_EQ(cyrillic.Decode("Dim \xCF\xF0\xE8\xE2\xE5\xF2"), u"Dim Привет");

  Decoder japanese("SHIFT_JIS");
  ASSERT_TRUE(japanese.ok());
  EXPECT_EQ(japanese.Decode("\x82\xA0\x93\xFA"), u"あ日");
  // A lead byte cut off at the end of the file.
  EXPECT_EQ(japanese.Decode("a\x82"), u"a\uFFFD");
  // Shift_JIS differs from ASCII at 0x5C, so plain text is converted too.
  EXPECT_EQ(japanese.Decode("a\\b"), u"a\u00A5b");

  Decoder unknown("NO-SUCH-CODE-PAGE");
  EXPECT_FALSE(unknown.ok());
  EXPECT_FALSE(IsKnownEncoding("NO-SUCH-CODE-PAGE"));
  EXPECT_EQ(unknown.Decode("\x80"), u"€");  // read as Windows-1252
}

TEST(LinesTest, TerminatorsAndTrailingCtrlZ) {
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(SplitLines(u"a\r\nb\nc\rd"), (Lines{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(SplitLines(u"a\r\n"), (Lines{u"a"}));
  EXPECT_EQ(SplitLines(u"a\r\n\r\n"), (Lines{u"a", u""}));
  EXPECT_EQ(SplitLines(u"a\n\r"), (Lines{u"a", u""}));  // LF, then a lone CR
  EXPECT_EQ(SplitLines(u"a\r\n\x1A\x1A"), (Lines{u"a"}));
  EXPECT_EQ(SplitLines(u"a\x1A" u"b\x1A"), (Lines{u"a\x1A" u"b"}));  // only at the very end
  EXPECT_EQ(SplitLines(std::u16string(u"\tx \0y ", 6)), (Lines{std::u16string(u"\tx \0y ", 6)}));
  EXPECT_EQ(SplitLines(u""), Lines{});
}

}  // namespace
}  // namespace qorvex::vbfiles
