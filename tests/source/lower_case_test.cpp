// The simple Unicode lowercase mapping shared by the whole system.
#include "source/lower_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qorvex {
namespace {

TEST(LowerCaseTest, MapsByTheSimpleMappingOnly) {
  EXPECT_EQ(LowerCase(u"MaxCount_1"), u"maxcount_1");
  EXPECT_EQ(LowerCase(u"\u00c4\u00d6\u00dc\u00df"), u"\u00e4\u00f6\u00fc\u00df");  // ÄÖÜß
  EXPECT_EQ(LowerCase(u"\u0416\u03a3"), u"\u0436\u03c3");  // Cyrillic Zhe, Greek Sigma
  EXPECT_EQ(LowerCodeUnit(u'\u0130'), u'i');               // dotted capital I: simple mapping
  EXPECT_EQ(LowerCodeUnit(char16_t{0xD800}), char16_t{0xD800});  // surrogates stay
  EXPECT_EQ(LowerCodeUnit(u'\u00d7'), u'\u00d7');          // multiplication sign has none
  EXPECT_TRUE(EqualsIgnoringCase(u"Modul\u00c4", u"modul\u00e4"));
  EXPECT_FALSE(EqualsIgnoringCase(u"abc", u"abd"));
}

// Whole texts are lowered in blocks; every unit, next to any neighbours and
// at any offset into a block, maps as it does alone.
TEST(LowerCaseTest, TextsMapUnitByUnit) {
  for (size_t shift = 0; shift < 8; ++shift) {
    std::u16string text(shift, u'Q');
    for (uint32_t c = 0; c <= 0xFFFF; ++c) text.push_back(static_cast<char16_t>(c));
    const std::u16string lowered = LowerCase(text);
    ASSERT_EQ(lowered.size(), text.size());
    for (size_t i = 0; i < text.size(); ++i) ASSERT_EQ(lowered[i], LowerCodeUnit(text[i])) << i;
  }
}

}  // namespace
}  // namespace qorvex
