// The single-byte tables against iconv itself, byte by byte: what the
// loader builds from the converter must be what iconv reads.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/system/code_page_converter.h"
#include "platform/vbfiles/decoding.h"
#include "platform/vbfiles/single_byte_table.h"

namespace qorvex::vbfiles {
namespace {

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
    system::CodePageConverter converter(c.code_page);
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
    system::CodePageConverter converter(c.code_page);
    ASSERT_TRUE(converter.ok()) << c.code_page;
    EXPECT_FALSE(BuildSingleByteTable(converter)) << c.code_page;
    EXPECT_EQ(Decoder(c.code_page).Decode(c.bytes), c.decoded) << c.code_page;
  }
}

// Code pages whose converter holds a letter back for a combining mark: the
// letter before an undefined byte is kept.
TEST(IconvTest, ALetterHeldBackBeforeAnUndefinedByteIsKept) {
  EXPECT_EQ(Decoder("CP1258").Decode("Ae\x81z"), u"Ae\uFFFDz");
  EXPECT_EQ(Decoder("CP1255").Decode("A\xe9\xff\xe9"), u"A\u05D9\uFFFD\u05D9");
}

// Every pair of bytes, with the first not ASCII, reads as one character, or
// as its bytes read one by one, the first refused when it only leads a pair.
TEST(IconvTest, EveryPairReadsAsACharacterOrByByte) {
  for (const char* code_page : {"CP949", "UHC", "EUC-KR", "JOHAB", "CP932", "GBK", "BIG5"}) {
    system::CodePageConverter converter(code_page);
    ASSERT_TRUE(converter.ok()) << code_page;
    for (int a = 0x80; a < 256; ++a) {
      const std::u16string first = converter.Convert(std::string(1, static_cast<char>(a)));
      for (int b = 0; b < 256; ++b) {
        const std::string pair = {static_cast<char>(a), static_cast<char>(b)};
        const std::u16string second = converter.Convert(pair.substr(1));
        const std::u16string read = converter.Convert(pair);
        const bool one_character = read.size() == 1 && read[0] != u'\uFFFD';
        EXPECT_TRUE(one_character || read == first + second || read == u"\uFFFD" + second)
            << code_page << " " << a << " " << b;
      }
    }
  }
}

// glibc's UHC converter refuses A2 E8 past the pair; here it is refused at
// its first byte, as any undefined pair is, and reading goes on at E8.
TEST(IconvTest, Cp949A2E8IsRefusedAtItsFirstByte) {
  for (const char* code_page : {"CP949", "UHC"}) {
    system::CodePageConverter converter(code_page);
    ASSERT_TRUE(converter.ok()) << code_page;
    EXPECT_EQ(converter.Convert("\xB0\xA1\xA2\xE8"), u"\uAC00\uFFFD\uFFFD") << code_page;
    EXPECT_EQ(converter.Convert("\xA2\xE8" "A\xB0\xA1"), u"\uFFFD\uFFFDA\uAC00") << code_page;
    for (const std::string before : {"", "A", "\xB0\xA1"}) {
      for (const std::string after : {"", "A", "\xB0\xA1", "\xA2", "\xA1\xA1", "\xA2\xE8"}) {
        EXPECT_EQ(converter.Convert(before + "\xA2\xE8" + after),
                  converter.Convert(before) + u"\uFFFD" + converter.Convert("\xE8" + after))
            << code_page << " before " << before.size() << " after " << after.size();
      }
    }
  }
}

}  // namespace
}  // namespace qorvex::vbfiles
