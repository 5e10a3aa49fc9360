// Decoding of files to UTF-16 and splitting into physical lines.
#include "platform/vbfiles/decoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/vbfiles/lines.h"
#include "platform/vbfiles/single_byte_table.h"
#include "tests/support/random_text.h"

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

TEST(DecodingTest, MultiByteSequenceFoundAtAnyDistanceFromTheStart) {
  // ASCII is skipped in blocks; a sequence or a bad byte at any offset counts.
  Decoder decoder("WINDOWS-1252");
  for (size_t ascii = 0; ascii < 20; ++ascii) {
    const std::string lead(ascii, 'x');
    EXPECT_TRUE(IsMultiByteUtf8(lead + "\xC3\xA9" + lead)) << ascii;
    EXPECT_FALSE(IsMultiByteUtf8(lead + "\xC3\xA9" + lead + "\xE9")) << ascii;
    EXPECT_FALSE(IsMultiByteUtf8(lead)) << ascii;
    const std::u16string wide(ascii, u'x');
    EXPECT_EQ(decoder.Decode(lead + "\xC3\xA9" + lead), wide + u"\u00E9" + wide) << ascii;
    EXPECT_EQ(decoder.Decode("\xEF\xBB\xBF" + lead + "\xC3" + lead), wide + u"\uFFFD" + wide) << ascii;
  }
}

TEST(DecodingTest, ByteOrderMarkMakesUtf8WithOneReplacementPerInvalidSubpart) {
  Decoder decoder("WINDOWS-1252");
  EXPECT_EQ(decoder.Decode("\xEF\xBB\xBFx\xC3\xA9"), u"xé");
  // E2 82 is one maximal subpart; F0 80 80 are three (80 cannot follow F0).
  EXPECT_EQ(decoder.Decode("\xEF\xBB\xBF\xE2\x82" "A\xF0\x80\x80" "B\xED\xA0\x80"),
            u"\uFFFDA\uFFFD\uFFFD\uFFFDB\uFFFD\uFFFD\uFFFD");
}

TEST(DecodingTest, ByteOrderMarksOfUtf16GiveTheCodeUnitsInTheirOrder) {
  Decoder decoder("WINDOWS-1252");
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\xFF\xFE" "D\0i\0m\0 \0\xE9\0\r\0\n\0"s, u"Dim \u00E9\r\n"},  // little-endian
      {"\xFE\xFF" "\0D\0i\0m\x04\x10"s, u"Dim\u0410"},                     // big-endian
      {"\xFF\xFE" "=\xD8\0\xDE"s, u"\U0001F600"},  // a pair of surrogates stays a pair
      {"\xFF\xFE" "A\0B"s, u"A\uFFFD"},           // an odd last byte
      {"\xFF\xFE"s, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(decoder.Decode(c.bytes), c.text);
}

TEST(DecodingTest, CodePagesThroughIconvWithReplacementForUndefinedBytes) {
  const struct {
    const char* code_page;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"WINDOWS-1252", "\x80\x81x\x9F", u"€\uFFFDxŸ"},
      {"WINDOWS-1251", "Dim \xCF\xF0\xE8\xE2\xE5\xF2", u"Dim Привет"},
      {"SHIFT_JIS", "\x82\xA0\x93\xFA", u"あ日"},
      // A lead byte cut off at the end of the file.
      {"SHIFT_JIS", "a\x82", u"a\uFFFD"},
      // Shift_JIS differs from ASCII at 0x5C, so plain text is converted too.
      {"SHIFT_JIS", "a\\b", u"a\u00A5b"},
      // Code pages whose converter holds a letter back for a combining mark:
      // the letter before an undefined byte is kept.
      {"CP1258", "Ae\x81z", u"Ae\uFFFDz"},
      {"CP1255", "A\xe9\xff\xe9", u"A\u05D9\uFFFD\u05D9"},
  };
  for (const auto& c : cases) {
    Decoder decoder(c.code_page);
    ASSERT_TRUE(decoder.ok()) << c.code_page;
    EXPECT_EQ(decoder.Decode(c.bytes), c.text) << c.code_page;
  }

  Decoder unknown("NO-SUCH-CODE-PAGE");
  EXPECT_FALSE(unknown.ok());
  EXPECT_FALSE(IsKnownEncoding("NO-SUCH-CODE-PAGE"));
  EXPECT_EQ(unknown.Decode("\x80"), u"€");  // read as Windows-1252
}

TEST(DecodingTest, OneBufferServesTextAfterText) {
  // Longer texts before shorter ones: the buffer keeps its size, each text
  // is only its own beginning.
  Decoder western("WINDOWS-1252");
  Decoder japanese("SHIFT_JIS");
  const struct {
    Decoder* decoder;
    std::string bytes;
  } texts[] = {
      {&western, std::string(100, 'a') + "\xE4"},  // the table
      {&western, "caf\xC3\xA9"},                  // UTF-8
      {&western, std::string(50, 'b')},            // ASCII
      {&japanese, "a\x82\xA0"},                    // iconv
      {&western, "\xEF\xBB\xBF" "x\xE2\x82"},       // byte order mark
      {&western, ""},
  };
  std::u16string buffer;
  for (const auto& t : texts) {
    EXPECT_EQ(t.decoder->Decode(t.bytes, buffer), t.decoder->Decode(t.bytes)) << t.bytes;
  }
}

// iconv's reading of one byte on its own: its code unit, or U+FFFD when the
// code page does not define it.
std::u16string IconvBytes(const char* code_page) {
  iconv_t cd = iconv_open("UTF-16LE", code_page);
  std::u16string out;
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv does not know " << code_page;
    return out;
  }
  for (int b = 0; b < 256; ++b) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char byte = static_cast<char>(b);
    char* in = &byte;
    size_t in_left = 1;
    unsigned char unit[2] = {0xFD, 0xFF};
    char* o = reinterpret_cast<char*>(unit);
    size_t o_left = sizeof unit;
    if (iconv(cd, &in, &in_left, &o, &o_left) == static_cast<size_t>(-1)) {
      EXPECT_EQ(errno, EILSEQ) << code_page << " byte " << b;
    }
    out += static_cast<char16_t>(unit[0] | (unit[1] << 8));
  }
  iconv_close(cd);
  return out;
}

TEST(SingleByteTableTest, DecodesEveryByteAsIconvDoes) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  struct Case {
    const char* code_page;
    std::u16string_view undefined;  // bytes the code page leaves out, as units
  } cases[] = {
      {"WINDOWS-1252", u"\x81\x8D\x8F\x90\x9D"},
      {"WINDOWS-1251", u"\x98"},
      {"ISO-8859-15", u""},
      {"CP850", u""},
      {"CP037", u""},  // EBCDIC: not even ASCII stands for itself
  };
  for (const Case& c : cases) {
    IconvConverter converter(c.code_page);
    const std::optional<SingleByteTable> table = BuildSingleByteTable(converter);
    ASSERT_TRUE(table) << c.code_page;
    const std::u16string decoded = DecodeSingleByte(*table, every_byte);
    EXPECT_EQ(decoded, IconvBytes(c.code_page)) << c.code_page;
    for (char16_t b : c.undefined) EXPECT_EQ(decoded[b], u'\uFFFD') << c.code_page << " " << int(b);
    EXPECT_EQ(Decoder(c.code_page).Decode(every_byte), decoded) << c.code_page;
  }
}

TEST(SingleByteTableTest, NoTableWhereBytesDoNotStandAlone) {
  struct Case {
    const char* code_page;
    std::string_view bytes;
    std::u16string_view decoded;
  } cases[] = {
      {"CP1258", "a\xEC", u"\u00E1"},     // letter and accent become one character
      {"CP1255", "\xF9\xD1", u"\uFB2A"},  // shin with its dot
      {"SHIFT_JIS", "\x82\xA0", u"\u3042"},
      // Escape sequences switch sets (a file of plain ASCII is read as such).
      {"ISO-2022-JP", "\x1B$B$\"\x1B(B\x80", u"\u3042\uFFFD"},
      {"UTF-16LE", std::string_view("a\0", 2), u"a"},
  };
  for (const Case& c : cases) {
    IconvConverter converter(c.code_page);
    ASSERT_TRUE(converter.ok()) << c.code_page;
    EXPECT_FALSE(BuildSingleByteTable(converter)) << c.code_page;
    EXPECT_EQ(Decoder(c.code_page).Decode(c.bytes), c.decoded) << c.code_page;
  }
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

TEST(LinesTest, IndentationAndFirstMarkOfEachLine) {
  // "text indent first_mark" per line; a mark is an apostrophe, a quote or a colon.
  const auto lines = [](std::u16string_view text) {
    std::string out;
    for (const PhysicalLine& l : SplitPhysicalLines(text)) {
      out += std::string(l.text.begin(), l.text.end()) + " " + std::to_string(l.indent) + " " +
             std::to_string(l.first_mark) + "|";
    }
    return out;
  };
  EXPECT_EQ(lines(u"  x = 1\r\n\t Dim s: s = \"a\"\n' c\r\r   \r\nx"),
            "  x = 1 2 7|\t Dim s: s = \"a\" 2 7|' c 0 0| 0 0|    3 3|x 0 1|");
  // The mark of the next line does not count; marks behind the first block of units do.
  EXPECT_EQ(lines(u"abc\r\n'\nif a_long_name Then x = \"\" _\n          :"),
            "abc 0 3|' 0 0|if a_long_name Then x = \"\" _ 0 24|          : 10 10|");
}

// Lines, indentations and marks on both sides of block borders, against a
// reading unit by unit; U+0D0A, U+200A and U+2209 share a byte with a line
// end, a blank or a tab.
TEST(LinesTest, LongTextsAgreeWithAUnitByUnitReading) {
  auto reference = [](std::u16string_view text) {
    std::vector<PhysicalLine> lines;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = start;
      while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
      size_t indent = start;
      while (indent < end && (text[indent] == u' ' || text[indent] == u'\t')) ++indent;
      size_t mark = indent;
      while (mark < end && text[mark] != u'\'' && text[mark] != u'"' && text[mark] != u':') ++mark;
      lines.push_back({text.substr(start, end - start), indent - start, mark - start});
      if (end == text.size()) break;
      start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
  };
  // Mostly letters, so that lines run across the borders.
  const std::u16string others = u"ab   \t\t\r\n\r\n'\":\u0D0A\u200A\u2209";
  const std::u16string alphabet = others + std::u16string(2 * others.size(), u'x');
  testing::RandomTexts texts(3);
  for (int round = 0; round < 300; ++round) {
    const std::u16string text = texts.Next(alphabet, 400);
    const std::vector<PhysicalLine> got = SplitPhysicalLines(text);
    const std::vector<PhysicalLine> want = reference(text);
    ASSERT_EQ(got.size(), want.size()) << round;
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].text, want[k].text) << round << " " << k;
      EXPECT_EQ(got[k].indent, want[k].indent) << round << " " << k;
      EXPECT_EQ(got[k].first_mark, want[k].first_mark) << round << " " << k;
    }
  }
}

}  // namespace
}  // namespace qorvex::vbfiles
