// Accumulating, merging and formatting the metric records.
#include "metrics/metric_records.h"

#include <gtest/gtest.h>

#include "source/checked_int.h"
#include "source/utf.h"

namespace qorvex {
namespace {

// Comment and Empty are line counts, not percentages: AddProcToSummary turns them into shares of
// Lines. The default of 10 lines keeps tests that don't care about shares clear of the zero-line
// case.
ProcMetrics Proc(int32_t par, int32_t lines = 10, int32_t comment = 0, int32_t empty = 0) {
  ProcMetrics m;
  m.Par = par;
  m.McCabe = 1;
  m.Lines = lines;
  m.Comment = comment;
  m.Empty = empty;
  return m;
}

// Index counts from 0. Once the last column is consumed the rest is empty, so an index past the
// end gives an empty string instead of failing.
std::u16string Field(const std::u16string& row, int index) {
  std::u16string rest = row;
  std::u16string field;
  for (int i = 0; i <= index; ++i) {
    const size_t tab = rest.find(u'\t');
    field = rest.substr(0, tab);
    rest = tab == std::u16string::npos ? u"" : rest.substr(tab + 1);
  }
  return field;
}

TEST(MetricRecordsTest, AveragesRoundHalfUpAtTheFirstDecimal) {
  struct Case {
    std::vector<int32_t> values;
    std::u16string expected;
  } cases[] = {
      {{3}, u"3 {3...3}"},
      {{1, 1, 1, 2}, u"1.3 {1...2}"},  // 5 / 4 = 1.25 -> 1.3
      {{2, 2, 3}, u"2.3 {2...3}"},     // 7 / 3
      {{1, 2, 3}, u"2 {1...3}"},
      {{0, 1}, u"0.5 {0...1}"},
      {{0, 4, 2}, u"2 {0...4}"},
  };
  // Each value becomes the Par of one procedure, so the average is Sum / number of values. A zero
  // decimal is dropped: 6 / 3 prints as 2, not 2.0.
  for (const auto& c : cases) {
    ModuleSummary s;
    for (const int32_t v : c.values) AddProcToSummary(s, Proc(v));
    EXPECT_EQ(Field(FormatAverageRow(s), 0), c.expected);
  }
}

TEST(MetricRecordsTest, PercentagesRoundHalfUpAndZeroLinesGiveZero) {
  EXPECT_EQ(RoundedPercentage(1, 3), 33);
  EXPECT_EQ(RoundedPercentage(2, 3), 67);
  EXPECT_EQ(RoundedPercentage(1, 8), 13);
  EXPECT_EQ(RoundedPercentage(1, 2), 50);
  EXPECT_EQ(RoundedPercentage(0, 0), 0);

  ModuleSummary s;
  AddProcToSummary(s, Proc(0, 3, 1));  // 33 %
  AddProcToSummary(s, Proc(0, 3, 2));  // 67 %
  AddProcToSummary(s, Proc(0, 0, 0));  // 0 lines: 0 %
  // Each procedure's percentage is rounded before it is summed: 33 + 67 + 0 = 100. The zero-line
  // procedure still counts in the divisor, so the average is 100 / 3 = 33.3, printed as a whole
  // 33%.
  EXPECT_EQ(s.CommentPct.Sum, 100);
  EXPECT_EQ(Field(FormatAverageRow(s), 5), u"33% {0%...67%}");

  ModuleSummary fifty;  // 50 / 3 = 16.7 -> 17
  AddProcToSummary(fifty, Proc(0, 2, 1));
  AddProcToSummary(fifty, Proc(0, 10, 0));
  AddProcToSummary(fifty, Proc(0, 10, 0));
  EXPECT_EQ(Field(FormatAverageRow(fifty), 5), u"17% {0%...50%}");
}

TEST(MetricRecordsTest, BoundsChangeOnlyForNewExtremes) {
  MetricStat t;
  // The last argument is the number of values added before this one, so it must start at 0 and
  // rise by one per call.
  AddStatValue(t, 4, 0);
  AddStatValue(t, 4, 1);
  AddStatValue(t, 2, 2);
  AddStatValue(t, 7, 3);
  EXPECT_EQ(t.Sum, 17);
  EXPECT_EQ(t.Min, 2);
  EXPECT_EQ(t.Max, 7);
}

TEST(MetricRecordsTest, MergeCombinesRangesSumsAndCounts) {
  ModuleSummary a, b, total;
  AddProcToSummary(a, Proc(1));
  AddProcToSummary(a, Proc(4));
  AddProcToSummary(b, Proc(2));
  AddProcToSummary(b, Proc(7));
  b.DeclLOC = 5;
  // The second number is printed first: {2, 3} gives "3 (+2)".
  b.GlobVars = {2, 3};
  MergeSummary(total, a);
  MergeSummary(total, b);
  EXPECT_EQ(total.ProcCount, 4);
  EXPECT_EQ(total.Par.Sum, 14);
  // The total averages over all procedures: (1 + 4 + 2 + 7) / 4 = 3.5, with the range spanning
  // 1..4 and 2..7.
  EXPECT_EQ(Field(FormatAverageRow(total), 0), u"3.5 {1...7}");
  EXPECT_EQ(total.DeclLOC, 5);
  EXPECT_EQ(Field(FormatModuleRow(total), 2), u"3 (+2)");
}

TEST(MetricRecordsTest, ModuleWithoutProceduresLeavesTotalRangesAlone) {
  ModuleSummary module, total;
  AddProcToSummary(module, Proc(9));
  MergeSummary(total, module);
  ResetSummary(module);  // keeps the stale bounds 9..9
  module.DeclLOC = 12;
  module.Consts = {3, 0};
  // This merge adds no procedure, so the average stays 9 / 1, but the declaration counts must
  // still reach the total.
  MergeSummary(total, module);
  EXPECT_EQ(Field(FormatAverageRow(total), 0), u"9 {9...9}");
  EXPECT_EQ(total.DeclLOC, 12);
  EXPECT_EQ(Field(FormatModuleRow(total), 3), u"0 (+3)");
}

TEST(MetricRecordsTest, ClearedSummaryFormatsAsZeros) {
  ModuleSummary s;
  AddProcToSummary(s, Proc(3));
  ResetSummary(s);
  EXPECT_EQ(FormatModuleRow(s), u"0\t0\t0 (+0)\t0 (+0)\t0 (+0)");
}

TEST(MetricRecordsTest, AverageRowHasTheTableColumnOrder) {
  ModuleSummary s;
  // The values differ from column to column, so two swapped columns would show. The shares come
  // from 1 / 4 and 2 / 4 lines; the line length has no range.
  ProcMetrics m = Proc(1, 4, 1, 2);
  m.McCabe = 2;
  m.Indent = 3;
  m.LOC = 4;
  m.Stmts = 5;
  m.LineLen = 77;
  AddProcToSummary(s, m);
  EXPECT_EQ(FormatAverageRow(s),
            u"1 {1...1}\t2 {2...2}\t3 {3...3}\t4 {4...4}\t5 {5...5}\t25% {25%...25%}\t50% {50%...50%}\t77");
}

TEST(MetricRecordsTest, OverflowIsAnErrorNotAWrap) {
  ModuleSummary s;
  ProcMetrics big = Proc(0);
  // The largest 32-bit value is still accepted; adding 1 more must throw.
  big.LOC = 2147483647;
  AddProcToSummary(s, big);
  ProcMetrics one = Proc(0);
  one.LOC = 1;
  EXPECT_THROW(AddProcToSummary(s, one), OverflowError);

  ModuleSummary t;
  // The sum itself fits; only formatting throws, because the one-decimal average needs 3000000000,
  // above 2147483647.
  ProcMetrics many = Proc(300000000);
  AddProcToSummary(t, many);
  EXPECT_THROW(FormatAverageRow(t), OverflowError);  // Sum x 10 leaves 32 bits
}

}  // namespace
}  // namespace qorvex
