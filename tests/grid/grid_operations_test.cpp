// Tests of module AddIn's table routines: column specs, tab-separated rows,
// cells addressed by title and key, and the header-click sort.
#include "grid/grid_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/utf.h"
#include "tests/support/change_log.h"

namespace qorvex {
namespace {

// Runs the table routines on a real ListView and reads the result back cell by cell. Most tests
// build their columns with SetupColumns and their rows with AddRowFromTabs, then call
// SetCellByHeader or SortByColumn and compare whole columns, for which ColumnCells collects one
// column from top to bottom. Rows and columns count from 1, whereas the sort key counts from 0.
// The sort routine also depends on the state an earlier click left in the table, so the order of
// calls matters in those tests.
std::vector<std::u16string> ColumnCells(const ListView& table, int64_t column) {
  std::vector<std::u16string> cells;
  for (int64_t r = 1; r <= table.RowCount(); ++r) cells.emplace_back(table.Row(r).Cell(column));
  return cells;
}

TEST(SetupColumnsTest, WidthsAndAlignmentsFromTokens) {
  ListView table;
  table.SetWidth(4000);
  // The list alternates title and width. A width is read as far as it forms a number, and the rest
  // is dropped: 12x gives 12, and 12.5.5 gives 12.5. A final R in either case sets alignment 1,
  // also without digits, as in D, which gets width 0, and after a bare point, as in H, which gets
  // 7.
  SetupColumns(table, u"A,600R,B,600r,C,600,D,R,E,12x,F,600.7R,G,12.5.5,H,7.R");
  struct Expected {
    std::u16string title;
    double width;
    int16_t alignment;
  };
  const std::vector<Expected> expected = {{u"A", 600, 1},  {u"B", 600, 1}, {u"C", 600, 0},
                                          {u"D", 0, 1},    {u"E", 12, 0},  {u"F", 600.7, 1},
                                          {u"G", 12.5, 0}, {u"H", 7, 1}};
  // Fatal, because the loop below asks for each expected column by its index.
  ASSERT_EQ(table.ColumnCount(), static_cast<int64_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    const ColumnHeader& h = table.Column(static_cast<int64_t>(i + 1));
    EXPECT_EQ(h.Text, expected[i].title);
    EXPECT_EQ(h.Width, expected[i].width) << i;
    EXPECT_EQ(h.Alignment, expected[i].alignment) << i;
    EXPECT_EQ(h.Index, static_cast<int64_t>(i + 1));
  }
  EXPECT_EQ(table.View(), kListViewReport);
  EXPECT_TRUE(table.FullRowSelect());
}

TEST(SetupColumnsTest, StarColumnTakesWhatIsLeftOrThousand) {
  struct Case {
    int32_t table_width;
    int32_t star_width;
  };
  // 4000 - 375 - (500 + 290) = 2835; on 1000 nothing is left.
  for (const Case& c : {Case{4000, 2835}, Case{1000, 1000}, Case{1165, 0}}) {
    // The fallback to 1000 applies only below zero. A width of 1000 leaves 1000 - 375 - 790 =
    // -165, so "*" gets 1000, while 1165 leaves exactly 0, and this 0 is kept.
    ListView table;
    table.SetWidth(c.table_width);
    SetupColumns(table, u"A,500,B,*");
    ASSERT_EQ(table.ColumnCount(), 2);
    EXPECT_EQ(table.Column(1).Width, 500);
    EXPECT_EQ(table.Column(1).Alignment, 0);
    EXPECT_EQ(table.Column(2).Width, c.star_width) << c.table_width;
    EXPECT_EQ(table.Column(2).Alignment, 0);
  }
}

// The width given away is rounded to whole twips, halves to the even one;
// what is left for "*" keeps its fraction.
TEST(SetupColumnsTest, StarGetsWhatIsLeftOfFractionalWidths) {
  struct Case {
    const char16_t* spec;
    double table_width;
    double star_width;
  };
  // With 290 added, 100.5 becomes 390.5 and rounds down to 390, 101.5 becomes 391.5 and rounds up
  // to 392, and 100.7 becomes 390.7 and rounds to 391. In the last case the fraction is in the
  // table's width: 1000.25 - 375 - 390 = 235.25.
  for (const Case& c :
       {Case{u"A,100.5,B,*", 1000, 1000 - 375 - 390}, Case{u"A,101.5,B,*", 1000, 1000 - 375 - 392},
        Case{u"A,100.7,B,*", 1000, 1000 - 375 - 391}, Case{u"A,100,B,*", 1000.25, 235.25}}) {
    ListView table;
    table.SetWidth(c.table_width);
    SetupColumns(table, c.spec);
    EXPECT_EQ(table.Column(2).Width, c.star_width) << ToUtf8(c.spec);
  }
}

TEST(SetupColumnsTest, StarCountsOnlyColumnsBeforeIt) {
  ListView table;
  table.SetWidth(5000);
  SetupColumns(table, u"A,100R,B,*,C,700");
  // Gives 4235. The 700 of C is not taken off, because the columns are worked through from left to
  // right and C comes after the star.
  EXPECT_EQ(table.Column(2).Width, 5000 - 375 - 390);
  EXPECT_EQ(table.Column(3).Width, 700);
}

TEST(SetupColumnsTest, MissingWidthTokenGivesZeroWideLeftColumn) {
  ListView table;
  // The list ends after a title, so B is still added, with the defaults for its width and
  // alignment.
  SetupColumns(table, u"A,600R,B");
  ASSERT_EQ(table.ColumnCount(), 2);
  EXPECT_EQ(table.Column(2).Text, u"B");
  EXPECT_EQ(table.Column(2).Width, 0);
  EXPECT_EQ(table.Column(2).Alignment, 0);
}

TEST(SetupColumnsTest, ReplacesColumnsRowsAndResetsSortState) {
  ListView table;
  SetupColumns(table, u"X,100,Y,100");
  AddRowFromTabs(table, u"b\t1");
  AddRowFromTabs(table, u"a\t2");
  // Sets all three parts of the sort state to values other than their defaults, so that each reset
  // below can be seen.
  table.SetSortKey(1);
  table.SetSortOrder(1);
  table.SetSorted(true);

  SetupColumns(table, u"Z,300");
  EXPECT_EQ(table.ColumnCount(), 1);
  EXPECT_EQ(table.Column(1).Text, u"Z");
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_FALSE(table.Sorted());
  EXPECT_EQ(table.SortKey(), 0);
  EXPECT_EQ(table.SortOrder(), 0);
}

TEST(AddRowFromTabsTest, SplitsAtTabs) {
  struct Case {
    std::u16string row;
    std::u16string text;
    std::vector<std::u16string> sub_items;
  };
  // An empty piece between two tabs becomes an empty cell, but a tab at the end adds none:
  // "a\tb\t" has one sub-item, not two. An empty string still adds a row, with empty text.
  const std::vector<Case> cases = {
      {u"a\t\tb", u"a", {u"", u"b"}},
      {u"a\tb\t", u"a", {u"b"}},
      {u"a", u"a", {}},
      {u"\tx", u"", {u"x"}},
      {u"", u"", {}},
  };
  for (const Case& c : cases) {
    ListView table;
    ListItem& item = AddRowFromTabs(table, c.row);
    ASSERT_EQ(table.RowCount(), 1);
    // The same address, so a caller can go on filling the new row through the returned reference.
    EXPECT_EQ(&item, &table.Row(1));
    EXPECT_EQ(item.Text(), c.text);
    EXPECT_EQ(item.SubItemCount(), static_cast<int64_t>(c.sub_items.size()));
    for (size_t k = 0; k < c.sub_items.size(); ++k) {
      EXPECT_EQ(item.SubItem(static_cast<int64_t>(k + 1)), c.sub_items[k]);
    }
  }
}

class SetCellByHeaderTest : public ::testing::Test {
 protected:
  // Built for ambiguity: two columns are titled FanIn, and two rows share ModA and differ in the
  // second cell only by case. The rows have three cells, so the fourth column reads as empty until
  // something is written to it.
  void SetUp() override {
    SetupColumns(table, u"Modul,1000,Proc,2000,FanIn,600R,FanIn,600R");
    AddRowFromTabs(table, u"ModA\tFooBar\t1");
    AddRowFromTabs(table, u"ModA\tfoobar\t2");
    AddRowFromTabs(table, u"ModB\tOther\t3");
  }
  ListView table;
};

TEST_F(SetCellByHeaderTest, StarMatchesFirstRowWithKeyAndFirstTitleWins) {
  // Rows 1 and 2 both fit, and so do columns 3 and 4. Only the first of each is used, so a single
  // cell changes.
  SetCellByHeader(table, u"ModA", u"*", u"FanIn", u"9");
  EXPECT_EQ(ColumnCells(table, 3), (std::vector<std::u16string>{u"9", u"2", u"3"}));
  EXPECT_EQ(ColumnCells(table, 4), (std::vector<std::u16string>{u"", u"", u""}));
}

TEST_F(SetCellByHeaderTest, SecondKeyMatchesLowerCasedSecondColumn) {
  // The cell FooBar is lower-cased before the comparison, so row 1 already fits and wins over row
  // 2, which is spelled exactly like the key.
  SetCellByHeader(table, u"ModA", u"foobar", u"FanIn", u"7");
  EXPECT_EQ(ColumnCells(table, 3), (std::vector<std::u16string>{u"7", u"2", u"3"}));
  // key2 itself is not lower-cased: the mixed-case name matches no row.
  SetCellByHeader(table, u"ModA", u"FooBar", u"FanIn", u"8");
  EXPECT_EQ(ColumnCells(table, 3), (std::vector<std::u16string>{u"7", u"2", u"3"}));
}

TEST_F(SetCellByHeaderTest, MissingColumnOrRowChangesNothing) {
  // Each of the four calls fails on one point: an unknown first key, a title in other case, a
  // first key in other case, and an unknown second key. None of them throws.
  SetCellByHeader(table, u"ModC", u"*", u"FanIn", u"5");
  SetCellByHeader(table, u"ModA", u"*", u"fanin", u"5");
  SetCellByHeader(table, u"moda", u"*", u"FanIn", u"5");
  SetCellByHeader(table, u"ModB", u"nothere", u"FanIn", u"5");
  EXPECT_EQ(ColumnCells(table, 3), (std::vector<std::u16string>{u"1", u"2", u"3"}));
  EXPECT_EQ(ColumnCells(table, 4), (std::vector<std::u16string>{u"", u"", u""}));
}

TEST_F(SetCellByHeaderTest, FirstColumnIsNeverChanged) {
  // The row and the title are both found here, so the error comes from the attempt to write column
  // 1, which holds the row's own text.
  EXPECT_THROW(SetCellByHeader(table, u"ModB", u"*", u"Modul", u"X"), ControlError);
  EXPECT_EQ(table.Row(3).Text(), u"ModB");
}

// One click on a header: the rows in the column's order (right-aligned
// cells by number, then by text padded to the longest; left-aligned ones by
// text, untrimmed), the sort state set, and the pointer back to normal.
TEST(SortByColumnTest, OneClickOrdersTheRowsByTheColumn) {
  const struct {
    const char16_t* what;
    const char16_t* spec;
    std::vector<std::u16string> rows;  // cells joined by tabs
    int16_t column;
    // In the averages case, "4 {1...5}" is one character shorter than "3 {1...50}" and gets a
    // leading blank. A blank sorts before a digit, so the 4 comes before the 3.
    std::vector<std::u16string> sorted;
  } cases[] = {
      {u"numbers by value, their text kept", u"Name,1000,Num,600R",
       {u"a\t12", u"b\t3", u"c\t100"}, 2, {u"b\t3", u"a\t12", u"c\t100"}},
      // Padded to 3: " 7 ", "   ", "1 2"; sorted, then trimmed.
      {u"right-aligned cells lose outer blanks", u"Name,1000,Num,600R",
       {u"a\t 7 ", u"b\t  ", u"c\t1 2"}, 2, {u"b\t", u"a\t7", u"c\t1 2"}},
      {u"averages by their padded text", u"Modul,1000,Par,1000R",
       {u"A\t3 {1...50}", u"B\t4 {1...5}"}, 2, {u"B\t4 {1...5}", u"A\t3 {1...50}"}},
      {u"a left-aligned column by text, untrimmed", u"Name,1000,Num,600R",
       {u"b \t1", u"A\t2", u"10\t3"}, 1, {u"10\t3", u"A\t2", u"b \t1"}},
      {u"an empty table", u"Name,1000,Num,600R", {}, 2, {}},
  };
  for (const auto& c : cases) {
    // Narrows each UTF-16 unit to one char, which is enough because the case names are plain
    // ASCII.
    SCOPED_TRACE(std::string(c.what, c.what + std::char_traits<char16_t>::length(c.what)));
    ListView table;
    SetupColumns(table, c.spec);
    for (const std::u16string& row : c.rows) AddRowFromTabs(table, row);
    Screen screen;
    // A value other than the default shows that the sort sets the normal pointer at the end and
    // does not bring back the earlier one.
    screen.SetMousePointer(5);
    SortByColumn(table, c.column, screen);
    // Joins the cells with tabs again, so that a result can be compared with rows written in the
    // form of the input. This also shows that whole rows move and not just the sorted cells.
    std::vector<std::u16string> rows;
    for (int64_t r = 1; r <= table.RowCount(); ++r) {
      std::u16string text;
      for (int64_t k = 1; k <= table.ColumnCount(); ++k)
        text += (k > 1 ? u"\t" : u"") + std::u16string(table.Row(r).Cell(k));
      rows.push_back(text);
    }
    EXPECT_EQ(rows, c.sorted);
    EXPECT_EQ(table.ColumnCount(), 2);
    // Columns count from 1 and keys from 0, so a click on column 2 leaves key 1.
    EXPECT_EQ(table.SortKey(), c.column - 1);
    EXPECT_EQ(table.SortOrder(), 0);
    EXPECT_TRUE(table.Sorted());
    EXPECT_EQ(screen.MousePointer(), kMousePointerDefault);
  }
}

TEST(SortByColumnTest, RepeatedClicksFlipOrderAndAnotherColumnStartsAscending) {
  ListView table;
  SetupColumns(table, u"Name,1000,Num,600R");
  AddRowFromTabs(table, u"b\t5");
  AddRowFromTabs(table, u"c\t300");
  AddRowFromTabs(table, u"a\t40");
  Screen screen;
  // By plain text, 300 would come before 40 and 5. The expected order holds because the column is
  // right-aligned and its cells are compared as numbers.
  const std::vector<std::u16string> ascending = {u"5", u"40", u"300"};
  const std::vector<std::u16string> descending = {u"300", u"40", u"5"};

  SortByColumn(table, 2, screen);
  EXPECT_EQ(ColumnCells(table, 2), ascending);
  SortByColumn(table, 2, screen);
  EXPECT_EQ(table.SortOrder(), 1);
  EXPECT_EQ(ColumnCells(table, 2), descending);
  SortByColumn(table, 2, screen);
  EXPECT_EQ(table.SortOrder(), 0);
  EXPECT_EQ(ColumnCells(table, 2), ascending);
  // Leaves the table descending, so that the click on the other column has to set the order back
  // to 0 and cannot merely keep it.
  SortByColumn(table, 2, screen);  // descending again
  SortByColumn(table, 1, screen);
  EXPECT_EQ(table.SortKey(), 0);
  EXPECT_EQ(table.SortOrder(), 0);
  EXPECT_EQ(ColumnCells(table, 1), (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

TEST(SortByColumnTest, FirstClickAfterSortFlagOffStartsAscending) {
  ListView table;
  SetupColumns(table, u"Name,1000,Num,600R");
  AddRowFromTabs(table, u"a\t1");
  AddRowFromTabs(table, u"b\t2");
  table.SetSortKey(1);
  table.SetSortOrder(1);  // same key, but the flag is off
  Screen screen;
  SortByColumn(table, 2, screen);
  EXPECT_EQ(table.SortOrder(), 0);
  EXPECT_EQ(ColumnCells(table, 2), (std::vector<std::u16string>{u"1", u"2"}));
}

TEST(SortByColumnTest, SortsUnderTheHourglass) {
  ListView table;
  SetupColumns(table, u"Name,1000");
  AddRowFromTabs(table, u"b");
  AddRowFromTabs(table, u"a");
  Screen screen;
  testing::ChangeLog log;
  // Watching starts after the rows are in, so the log holds only what the sort does.
  log.Watch(screen, "screen");
  log.Watch(table, "table");
  SortByColumn(table, 1, screen);
  // The two pointer changes enclose all the table's events, so the table is not touched before the
  // pointer is set or after it is reset. The entry "reorder 2 1" is the new order in old row
  // numbers: a, the second row, moves ahead of b.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "screen: pointer 11", "table: sort", "table: sort", "table: reorder?",
                            "table: reorder 2 1", "table: sort", "screen: pointer 0"}));
}

TEST(MaxOfTest, LargerOfTwo) {
  EXPECT_EQ(MaxOf(3, 7), 7);
  EXPECT_EQ(MaxOf(7, 3), 7);
  // The comparison is signed: -1 is larger than -32768, the lowest 16-bit value.
  EXPECT_EQ(MaxOf(-32768, -1), -1);
}

}  // namespace
}  // namespace qorvex
