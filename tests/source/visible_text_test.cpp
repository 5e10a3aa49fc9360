// Text made fit for display: controls, reordering marks and invalid UTF-8
// become U+FFFD, everything else stays byte for byte; echoed values are cut.
#include "source/visible_text.h"

#include <gtest/gtest.h>

namespace qorvex {
namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(VisibleTextTest, ReplacesWhatATerminalWouldActOnAndInvalidBytes) {
  struct Case {
    std::string text, shown;
  } const cases[] = {
      {"plain name.bas", "plain name.bas"},
      {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
      {"a\tb\nc\rd", "a" + R + "b" + R + "c" + R + "d"},
      {"\x1b]0;title\x07", R + "]0;title" + R},  // sets a terminal's title
      {"\x1b[2J", R + "[2J"},                      // clears its screen
      {std::string("nul\0x", 5), "nul" + R + "x"},
      {"del\x7f", "del" + R},
      {"csi\xC2\x9B" "2J", "csi" + R + "2J"},            // U+009B, the 8-bit CSI
      {"nel\xC2\x85", "nel" + R},                        // U+0085
      {"\xC2\xA0nbsp", "\xC2\xA0nbsp"},                  // U+00A0 is no control
      {"x\xE2\x80\xAEgpj.exe", "x" + R + "gpj.exe"},     // U+202E reorders what follows
      {"x\xE2\x81\xA6y\xE2\x81\xA9", "x" + R + "y" + R},  // U+2066, U+2069
      {"\xE2\x80\x8Fmark", "\xE2\x80\x8Fmark"},           // U+200F only marks
      // Invalid UTF-8: one U+FFFD for each maximal invalid part.
      {"\xFF", R},
      {"a\x80\x80" "b", "a" + R + R + "b"},
      {"\xC3", R},
      {"\xE4\xB8", R},
      {"\xE4\xB8" "x", R + "x"},
      {"\xC0\xAF", R + R},           // overlong
      {"\xED\xA0\x80", R + R + R},   // a surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // beyond U+10FFFF
      {"\xF0\x9F\x98", R},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VisibleUtf8(c.text), c.shown) << c.text;
    EXPECT_EQ(HoldsControlCharacter(c.text), c.shown != c.text) << c.text;
  }
  // A format that escapes some controls itself keeps them.
  std::string kept;
  AppendVisibleUtf8(kept, "a\tb\nc\x01", "\t\n");
  EXPECT_EQ(kept, "a\tb\nc" + R);
}

TEST(VisibleTextTest, TheSameForUtf16) {
  EXPECT_EQ(VisibleUtf8(u"a\tb\u0085c\u202Ed\u00e9"), "a" + R + "b" + R + "c" + R + "d\xC3\xA9");
  EXPECT_EQ(VisibleUtf8(std::u16string(1, u'\xD800')), R);
  EXPECT_EQ(WithVisibleControlCharacters(u"x\u009By"), u"x\uFFFDy");
  EXPECT_FALSE(HoldsControlCharacter(u"\u00e4\u4e2d"));
}

TEST(VisibleTextTest, AnEchoedValueIsCutAfterItsStatedLength) {
  const std::string exact(kEchoedCharacters, 'x');
  EXPECT_EQ(EchoedValue(exact), exact);
  EXPECT_EQ(EchoedValue(exact + "y"), exact + "... (65 bytes)");
  // Characters, not bytes: no sequence is cut in two.
  std::string wide;
  for (size_t k = 0; k < kEchoedCharacters + 1; ++k) wide += "\xC3\xA9";
  EXPECT_EQ(EchoedValue(wide), wide.substr(0, 2 * kEchoedCharacters) + "... (130 bytes)");
  EXPECT_EQ(EchoedValue("\x1b[2J"), R + "[2J");
}

}  // namespace
}  // namespace qorvex
