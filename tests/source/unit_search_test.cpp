// The block-wise searches that the line, comment and statement scans rest
// on: every offset within and across blocks, and units that share a byte
// with a sought one.
#include "source/unit_search.h"

#include <gtest/gtest.h>

#include <string>

namespace qorvex {
namespace {

TEST(UnitSearchTest, FirstSoughtUnitAtEveryOffset) {
  for (size_t size = 0; size <= 20; ++size) {
    // U+3A00 and U+013A share a byte with ':'; U+0D0A with CR and LF.
    std::u16string text(size, u'x');
    for (size_t k = 0; k < size; k += 3) text[k] = k % 2 ? u'\u3A00' : u'\u013A';
    if (size > 1) text[1] = u'\u0D0A';
    EXPECT_EQ(FindUnit(text, 0, u':', u'\r', u'\n'), size) << size;
    for (size_t pos = 0; pos < size; ++pos) {
      for (const char16_t sought : {u':', u'\r', u'\n'}) {
        std::u16string t = text;
        t[pos] = sought;
        if (pos + 2 < size) t[pos + 2] = u'\r';  // a later one does not count
        EXPECT_EQ(FindUnit(t, 0, u':', u'\r', u'\n'), pos) << size << " " << pos;
        for (size_t from = 0; from <= pos; ++from) {
          EXPECT_EQ(FindUnit(t, from, u':', u'\r', u'\n'), pos) << size << " " << pos;
        }
        const size_t after = pos + 2 < size ? pos + 2 : size;
        EXPECT_EQ(FindUnit(t, pos + 1, u':', u'\r', u'\n'), after) << size << " " << pos;
      }
    }
  }
}

TEST(UnitSearchTest, EndOfARunOfBlanksAtEveryLength) {
  for (size_t run = 0; run <= 20; ++run) {
    std::u16string blanks;
    for (size_t k = 0; k < run; ++k) blanks += k % 3 ? u' ' : u'\t';
    EXPECT_EQ(FindUnitOtherThan(blanks, 0, u' ', u'\t'), run) << run;
    // U+2020 and U+0920 share a byte with the blank, U+0909 with the tab.
    for (const char16_t other : {u'x', u'\u2020', u'\u0920', u'\u0909'}) {
      const std::u16string text = blanks + other + u"  y";
      EXPECT_EQ(FindUnitOtherThan(text, 0, u' ', u'\t'), run) << run;
      EXPECT_EQ(FindUnitOtherThan(text, run + 1, u' ', u'\t'), run + 3) << run;
    }
  }
}

}  // namespace
}  // namespace qorvex
