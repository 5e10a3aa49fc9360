// The json tables' "values": the cells as numbers, parallel to "rows", read
// by a json parser.
#include <gtest/gtest.h>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/qorvex_process.h"

namespace qorvex::testing {
namespace {

// Runs the real binary over a sample project with json output and compares the "values" of its
// tables with the display texts in "rows". AnalyseJson yields the parsed document, and ValuesOf
// finds a row by its leading cells. One test walks the cells of all three tables by column
// alignment and then pins a few known rows. The other narrows the run to one module. Both rely on
// "values" and "rows" sharing one row order, since a match in one is used as the index into the
// other.
const std::string kExample = QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/Haushaltsbuch.vbp";

// The sample project has a limits file that gives findings; --no-limits keeps it from turning the
// status into 3, which the check here would reject. For output that does not parse, the test is
// marked as failed and a null comes back, on which Array() would throw.
JsonValue AnalyseJson(std::vector<std::string> options) {
  std::vector<std::string> args = {"analyse", "-q", "--no-limits", "--format", "json"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(kExample);
  const ProcessRun run = RunQorvexProcess(args);
  EXPECT_EQ(run.status, 0);
  std::string problem;
  const std::optional<JsonValue> document = ParseJson(run.out, problem);
  EXPECT_TRUE(document) << problem;
  return document ? *document : JsonValue{nullptr};
}

// The row of `table` whose first cells are `names`, as "values" has it.
const JsonArray& ValuesOf(const JsonValue& table, const std::vector<std::string>& names) {
  const JsonArray& rows = table["rows"].Array();
  for (size_t r = 0; r < rows.size(); ++r) {
    bool match = true;
    // Only the given cells are compared, so {"modFormat"} takes the first row that starts so,
    // whatever follows. There must be no more names than columns.
    for (size_t c = 0; c < names.size(); ++c)
      match = match && rows[r].Array()[c].String() == names[c];
    if (match) return table["values"].Array()[r].Array();
  }
  ADD_FAILURE() << "no row " << names[0];
  // Static, since the caller gets a reference that has to outlive this call.
  static const JsonArray none;
  return none;
}

// -1 for a cell that is no object: no test expects a negative member, so the comparison fails
// instead of throwing.
double Member(const JsonValue& cell, const std::string& name) {
  return cell.IsObject() ? cell[name].Number() : -1;
}

TEST(JsonValuesTest, EachRowsCellsAsNumbersBesideTheTexts) {
  const JsonValue document = AnalyseJson({});
  const JsonArray& tables = document["tables"].Array();
  ASSERT_EQ(tables.size(), 3u);
  for (const JsonValue& table : tables) {
    SCOPED_TRACE(table["caption"].String());
    const JsonArray& columns = table["columns"].Array();
    const JsonArray& rows = table["rows"].Array();
    const JsonArray& values = table["values"].Array();
    ASSERT_EQ(values.size(), rows.size());
    ASSERT_GT(rows.size(), 1u);
    for (size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(values[r].Array().size(), columns.size());
      for (size_t c = 0; c < columns.size(); ++c) {
        const JsonValue& value = values[r].Array()[c];
        const std::string& text = rows[r].Array()[c].String();
        if (columns[c]["alignment"].String() == "left") {
          // A value that is no string counts as "", so it passes only beside an empty text.
          EXPECT_EQ(value.IsString() ? value.String() : "", text);
        } else if (text.empty() || text == "???") {
          EXPECT_TRUE(value.IsNull()) << text;
        } else {
          EXPECT_TRUE(value.IsNumber() || value.IsObject()) << text;
        }
      }
    }
  }
  // MonatsName: McCabe 14, Comment "0%"; a property procedure's FanIn is empty.
  const JsonArray& monats = ValuesOf(tables[0], {"modFormat", "MonatsName"});
  ASSERT_EQ(monats.size(), 13u);
  EXPECT_EQ(monats[3].Number(), 14);
  EXPECT_EQ(monats[7].Number(), 0);
  // An average, its mean, smallest and largest value.
  const JsonArray& averages = ValuesOf(tables[1], {"modFormat"});
  ASSERT_EQ(averages.size(), 9u);
  EXPECT_EQ(Member(averages[2], "mean"), 4.1);
  EXPECT_EQ(Member(averages[2], "min"), 1);
  EXPECT_EQ(Member(averages[2], "max"), 14);
  // "7 (+2)": public and private.
  const JsonArray& globals = ValuesOf(tables[2], {"modGlobals"});
  ASSERT_EQ(globals.size(), 8u);
  EXPECT_EQ(globals[1].Number(), 150);
  EXPECT_EQ(Member(globals[3], "public"), 7);
  EXPECT_EQ(Member(globals[3], "private"), 2);
  // The totals have no FanIn.
  EXPECT_TRUE(ValuesOf(tables[2], {"(gesamt)"})[6].IsNull());
}

TEST(JsonValuesTest, UnmeasuredFanInIsNull) {
  const JsonValue document = AnalyseJson({"--module", "modFormat", "--table", "modules"});
  const JsonArray& tables = document["tables"].Array();
  ASSERT_EQ(tables.size(), 1u);
  const JsonArray& row = ValuesOf(tables[0], {"modFormat"});
  ASSERT_EQ(row.size(), 8u);
  // Only index 6 goes null; its neighbour at 7 is still a number.
  EXPECT_TRUE(row[6].IsNull());
  EXPECT_TRUE(row[7].IsNumber());
}

}  // namespace
}  // namespace qorvex::testing
