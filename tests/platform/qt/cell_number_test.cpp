// The numbers the charts read from the tables' cells.
#include "platform/qt/cell_number.h"

#include <gtest/gtest.h>

namespace qorvex::qt {
namespace {

// The leading number counts and the rest of the cell is ignored, so "7 (+2)" gives 7. A cell with
// no digit after its blanks and sign gives nullopt, not 0.
TEST(CellNumberTest, ReadsTheNumberACellBeginsWith) {
  const struct {
    const char* cell;
    std::optional<double> number;
  } kCases[] = {
      {"14", 14},
      {"18%", 18},
      {"7 (+2)", 7},
      {"2.5 {1...4}", 2.5},
      {" 3 ", 3},
      {"-4", -4},
      {"1.", 1},
      {"", std::nullopt},
      {"???", std::nullopt},
      {"-", std::nullopt},
      {"(gesamt)", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(CellNumber(c.cell), c.number) << c.cell;
}

}  // namespace
}  // namespace qorvex::qt
