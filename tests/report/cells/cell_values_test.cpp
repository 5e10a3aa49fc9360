// The one grammar of the cells' numbers, and the json "values" read by it.
#include "report/cells/cell_values.h"

#include <gtest/gtest.h>

#include "report/cells/json_values.h"

namespace qorvex::cli {
namespace {

// Each cell goes through ReadCell, LeadingNumber and PrivateCount, so the three cannot drift apart
// on what counts as a number.
TEST(CellGrammarTest, ReadsEachShapeAndNothingElse) {
  using Shape = CellValue::Shape;
  const struct {
    std::u16string cell;
    Shape shape;
    // The whole part is cut toward zero, so "-2.5" expects -2, not -3; private_count is set for "7
    // (+2)" alone.
    std::optional<int64_t> whole, private_count;
    // A double cannot hold every integer beyond 2^53: eighteen nines stay exact in whole but round
    // to 1e18 here. Nineteen nines exceed the int64_t maximum, 9223372036854775807, and expect no
    // number at all.
    std::optional<double> value;
  } cases[] = {
      {u"14", Shape::kNumber, 14, std::nullopt, 14},
      {u"-3", Shape::kNumber, -3, std::nullopt, -3},
      {u"18%", Shape::kNumber, 18, std::nullopt, 18},
      {u"2.5", Shape::kNumber, 2, std::nullopt, 2.5},
      {u"-2.5", Shape::kNumber, -2, std::nullopt, -2.5},
      {u"2.3 {0...4}", Shape::kRange, 2, std::nullopt, 2.3},
      {u"17% {0%...40%}", Shape::kRange, 17, std::nullopt, 17},
      {u"7 (+2)", Shape::kCounts, 7, 2, 7},
      {u"999999999999999999", Shape::kNumber, 999999999999999999, std::nullopt, 1e18},
      // Not a cell the tables hold: no number at all rather than part of one.
      {u"", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"???", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"(gesamt)", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"-", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"1.", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u" 3", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"12abc", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"7 (+2) x", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"2.3 {0...4", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
      {u"9999999999999999999", Shape::kNone, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Narrowing char by char keeps the text readable because every cell above is ASCII.
    SCOPED_TRACE(std::string(c.cell.begin(), c.cell.end()));
    const CellValue value = ReadCell(c.cell);
    EXPECT_EQ(value.shape, c.shape);
    EXPECT_EQ(value.Whole(), c.whole);
    // LeadingNumber must refuse the cell as a whole, as ReadCell does: "12abc" gives nothing, not
    // 12.
    EXPECT_EQ(LeadingNumber(c.cell), c.whole);
    EXPECT_EQ(PrivateCount(c.cell), c.private_count);
    // Compared exactly, so "2.3" must be read as the very double the compiler makes of the
    // literal.
    EXPECT_EQ(value.Value(), c.value);
  }
}

TEST(JsonCellValueTest, NumbersAveragesAndCountsElseNull) {
  const struct {
    std::u16string cell;
    std::string json;
  } cases[] = {
      {u"14", "14"},
      {u"-3", "-3"},
      {u"18%", "18"},
      {u"2.3 {0...4}", R"({"mean": 2.3, "min": 0, "max": 4})"},
      {u"17% {0%...40%}", R"({"mean": 17, "min": 0, "max": 40})"},
      {u"7 (+2)", R"({"public": 7, "private": 2})"},
      {u"", "null"},
      {u"???", "null"},
      {u"2.3 {0...4", "null"},
      {u"7 (+2) x", "null"},
      {u"1.", "null"},
      {u"12abc", "null"},
  };
  // Percent signs drop out of the json: "17% {0%...40%}" gives mean 17, min 0 and max 40, as plain
  // numbers.
  for (const auto& c : cases) EXPECT_EQ(JsonCellValue(c.cell), c.json) << c.json;
}

}  // namespace
}  // namespace qorvex::cli
