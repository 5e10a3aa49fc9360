// A cell's text as the json number or object "values" holds.
#include <gtest/gtest.h>

#include "report/cells/json_values.h"

namespace qorvex::cli {
namespace {

TEST(JsonCellValueTest, NumbersAveragesAndCountsElseNull) {
  const struct {
    std::u16string cell;
    // The exact text expected, spaces and key order included, so a change of layout alone fails
    // the test.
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
  // A tail that does not fit voids the whole cell: "7 (+2) x" gives null, not the counts 7 and 2.
  for (const auto& c : cases) EXPECT_EQ(JsonCellValue(c.cell), c.json) << c.json;
}

}  // namespace
}  // namespace qorvex::cli
