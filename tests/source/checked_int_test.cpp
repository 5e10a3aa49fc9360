// Checked arithmetic raises a typed error naming the value instead of wrapping.
#include "source/checked_int.h"

#include <gtest/gtest.h>

namespace qorvex {
namespace {

// Drives the checked helpers to the edges of 16 and 32 bits, where the last value that fits must
// come back unchanged and one beyond must raise OverflowError.
TEST(CheckedIntTest, SixteenAndThirtyTwoBitLimits) {
  int16_t used = 32766;
  CheckedIncrement(used, "used");
  EXPECT_EQ(used, 32767);
  try {
    CheckedIncrement(used, "used");
    FAIL() << "no overflow raised";
  } catch (const OverflowError& e) {
    EXPECT_EQ(e.value_name(), "used");
    // A refused increment leaves the counter as it was.
    EXPECT_EQ(used, 32767);
  }
  // The product would be 2147483650, just over the limit of 2147483647; one less in the first
  // factor gives 2147483640, which fits.
  EXPECT_THROW(CheckedMul<int32_t>(214748365, 10, "sum"), OverflowError);
  EXPECT_EQ(CheckedMul<int32_t>(214748364, 10, "sum"), 2147483640);
  EXPECT_THROW(CheckedSub<int16_t>(-32768, 1, "depth"), OverflowError);
  EXPECT_THROW(CheckedCast<int16_t>(int64_t{32768}, "module index"), OverflowError);
  EXPECT_EQ(CheckedCast<int16_t>(int64_t{-32768}, "module index"), -32768);
  EXPECT_EQ(CheckedCast<int32_t>(size_t{40000}, "length"), 40000);
  EXPECT_THROW(CheckedCast<int32_t>(size_t{1} << 40, "length"), OverflowError);
  EXPECT_THROW(CheckedCast<int32_t>(3e9, "percentage"), OverflowError);
}

TEST(CheckedIntTest, BooleansAreMinusOne) {
  EXPECT_EQ(ToVbBool(true), -1);
  EXPECT_EQ(ToVbBool(false), 0);
}

}  // namespace
}  // namespace qorvex
