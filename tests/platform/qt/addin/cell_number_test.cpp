// The charts read the cells of the tables' models by the tables' grammar,
// outer blanks left out.
#include "platform/qt/addin/cell_number.h"

#include <gtest/gtest.h>

namespace qorvex::qt {
namespace {

TEST(CellNumberTest, ReadsTheFirstNumberOfACellOfTheModel) {
  const struct {
    const char* cell;
    std::optional<double> number;
  } kCases[] = {
      {"14", 14},          {"18%", 18},     {"7 (+2)", 7},           {"2.5 {1...4}", 2.5},
      {" 3 ", 3},          {"-4", -4},      {"", std::nullopt},      {"???", std::nullopt},
      {"-", std::nullopt}, {"(gesamt)", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(CellNumber(c.cell), c.number) << c.cell;
}

}  // namespace
}  // namespace qorvex::qt
