// Decimal text of whole numbers, across the whole 64-bit range.
#include "source/decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace qorvex {
namespace {

// Compares Decimal with fixed texts for zero, small and large values and both ends of int64_t,
// then checks that AppendDecimal keeps the text already there.
TEST(DecimalTest, DigitsWithLeadingMinus) {
  const struct {
    int64_t value;
    const char16_t* text;
  } cases[] = {
      {0, u"0"},
      {7, u"7"},
      {-7, u"-7"},
      {10, u"10"},
      {-32768, u"-32768"},
      {1234567890123, u"1234567890123"},
      {std::numeric_limits<int64_t>::max(), u"9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), u"-9223372036854775808"},
  };
  // The minimum has no positive counterpart in int64_t, so its row needs digits made without
  // negating it there.
  for (const auto& c : cases) EXPECT_EQ(Decimal(c.value), c.text) << c.value;
  std::u16string appended = u"x=";
  AppendDecimal(appended, -12);
  EXPECT_EQ(appended, u"x=-12");
}

}  // namespace
}  // namespace qorvex
