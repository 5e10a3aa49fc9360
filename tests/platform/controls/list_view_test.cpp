// Tests of the in-memory list view: cells, selection, the sort rule and the
// user actions a host forwards.
#include "platform/controls/list_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/change_log.h"

namespace qorvex {
namespace {

std::vector<std::u16string> Texts(const ListView& view) {
  std::vector<std::u16string> texts;
  for (int64_t r = 1; r <= view.RowCount(); ++r) texts.emplace_back(view.Row(r).Text());
  return texts;
}

TEST(ListViewTest, CellsAndSubItems) {
  ListView view;
  ListItem& item = view.AddRow(u"first");
  EXPECT_EQ(item.SubItem(3), u"");
  item.SetSubItem(3, u"c");
  EXPECT_EQ(item.SubItemCount(), 3);
  EXPECT_EQ(item.SubItem(1), u"");
  EXPECT_EQ(item.Cell(4), u"c");
  item.SetCell(1, u"renamed");
  item.SetCell(2, u"a");
  EXPECT_EQ(item.Text(), u"renamed");
  EXPECT_EQ(item.SubItem(1), u"a");
  item.SetTag(u"tag");
  EXPECT_EQ(item.Tag(), u"tag");
  EXPECT_THROW(item.SubItem(0), ControlError);
  EXPECT_THROW(item.SetSubItem(0, u"x"), ControlError);
  EXPECT_THROW(view.Row(2), ControlError);
  EXPECT_THROW(view.Column(1), ControlError);
}

// A row keeps its cells one after another: a cell set anew, longer or
// shorter or from another cell of the same row, leaves the others as they
// were.
TEST(ListViewTest, CellsSetAnewKeepTheirNeighbours) {
  ListView view;
  ListItem& item = view.AddRow(u"row");
  for (int64_t k = 1; k <= 4; ++k) item.SetSubItem(k, std::u16string(1, u'0' + k));
  item.SetSubItem(2, u"a much longer text");
  item.SetSubItem(3, u"");
  item.SetText(item.SubItem(2));  // from the same row
  item.SetSubItem(4, item.Text().substr(2, 4));
  item.SetSubItem(6, item.SubItem(1));  // appended from the same row
  const std::vector<std::u16string> expected = {
      u"a much longer text", u"1", u"a much longer text", u"", u"much", u"", u"1"};
  ASSERT_EQ(item.SubItemCount(), 6);
  for (int64_t c = 1; c <= 7; ++c) EXPECT_EQ(item.Cell(c), expected[c - 1]) << c;
}

TEST(ListViewTest, ColumnsGetTheirPosition) {
  ListView view;
  view.AddColumn(u"A", 100, 0);
  view.AddColumn(u"B", 200, 1);
  EXPECT_EQ(view.Column(2).Index, 2);
  EXPECT_EQ(view.Column(2).Width, 200);
  EXPECT_EQ(view.Column(2).Alignment, 1);
  view.ClearColumns();
  view.AddColumn(u"C", 0, 0);
  EXPECT_EQ(view.Column(1).Index, 1);
}

TEST(ListViewTest, SelectionBelongsToTheView) {
  ListView view, other;
  ListItem& item = view.AddRow(u"a");
  ListItem& foreign = other.AddRow(u"b");
  view.SetSelectedItem(&item);
  EXPECT_EQ(view.SelectedItem(), &item);
  EXPECT_THROW(view.SetSelectedItem(&foreign), ControlError);
  view.ClearRows();
  EXPECT_EQ(view.SelectedItem(), nullptr);
}

TEST(ListViewTest, SortFlagSortsStablyByLowerCasedText) {
  ListView view;
  for (const char16_t* t : {u"b", u"B", u"10", u" 9", u"a", u"A"}) view.AddRow(t);
  view.SetSorted(true);
  // Blanks before digits, case ignored, equal keys in insertion order.
  EXPECT_EQ(Texts(view), (std::vector<std::u16string>{u" 9", u"10", u"a", u"A", u"b", u"B"}));
  view.SetSortOrder(1);
  EXPECT_EQ(Texts(view).front(), u" 9");  // changing the order alone does not sort
  view.SetSorted(true);                   // switching it on again does
  EXPECT_EQ(Texts(view), (std::vector<std::u16string>{u"b", u"B", u"a", u"A", u"10", u" 9"}));
}

TEST(ListViewTest, SortsBySortKeyColumnAndLeavesLaterRowsWhereAdded) {
  ListView view;
  view.AddRow(u"x").SetSubItem(1, u"2");
  view.AddRow(u"y").SetSubItem(1, u"1");
  view.AddRow(u"z");  // sub-item never set: sorts as empty text
  view.SetSortKey(1);
  view.SetSorted(true);
  EXPECT_EQ(Texts(view), (std::vector<std::u16string>{u"z", u"y", u"x"}));
  view.AddRow(u"a").SetSubItem(1, u"0");
  view.Row(1).SetSubItem(1, u"9");
  EXPECT_EQ(Texts(view), (std::vector<std::u16string>{u"z", u"y", u"x", u"a"}));
  view.SetSorted(false);
  EXPECT_EQ(Texts(view), (std::vector<std::u16string>{u"z", u"y", u"x", u"a"}));
}

TEST(ListViewTest, RefusesInvalidSortState) {
  ListView view;
  EXPECT_THROW(view.SetSortOrder(2), ControlError);
  EXPECT_THROW(view.SetSortOrder(-1), ControlError);
  EXPECT_THROW(view.SetSortKey(-1), ControlError);
  EXPECT_EQ(view.SortOrder(), 0);
  EXPECT_EQ(view.SortKey(), 0);
}

TEST(ListViewTest, UserActionsReachOnlyAnEnabledVisibleView) {
  ListView view;
  view.AddColumn(u"A", 100, 0);
  view.AddColumn(u"B", 100, 0);
  std::vector<int64_t> clicks;
  int double_clicks = 0;
  view.OnColumnClick = [&](int64_t column) { clicks.push_back(column); };
  view.OnDblClick = [&] { ++double_clicks; };
  view.ClickColumn(2);
  view.DoubleClick();
  view.SetEnabled(false);
  view.ClickColumn(1);
  view.DoubleClick();
  view.SetEnabled(true);
  view.SetVisible(false);
  view.ClickColumn(1);
  view.DoubleClick();
  EXPECT_EQ(clicks, std::vector<int64_t>{2});
  EXPECT_EQ(double_clicks, 1);
  EXPECT_THROW(view.ClickColumn(3), ControlError);
}

using Lines = std::vector<std::string>;

TEST(ListViewTest, TellsTheObserverWhichColumnsRowsAndCells) {
  ListView view;
  testing::ChangeLog log;
  log.Watch(view);
  view.AddColumn(u"A", 100, 0);
  view.AddColumn(u"B", 100, 0);
  ListItem& row = view.AddRow(u"a");
  row.SetSubItem(1, u"x");
  row.SetCell(1, u"b");
  row.SetTag(u"7");
  view.AddRow(u"c");
  view.SetSelectedItem(&row);
  view.SetView(kListViewReport);
  view.SetFullRowSelect(true);
  view.Refresh();
  EXPECT_EQ(log.Take(),
            (Lines{"columns+? 1-1", "columns+ 1-1", "columns+? 2-2", "columns+ 2-2", "rows+? 1-1",
                   "rows+ 1-1", "cell 1,2", "cell 1,1", "tag 1", "rows+? 2-2", "rows+ 2-2",
                   "selection 1", "view", "full-row select", "repaint"}));
  view.ClearRows();
  view.ClearRows();  // nothing left to clear: no notice
  view.ClearColumns();
  view.ClearColumns();
  EXPECT_EQ(log.Take(), (Lines{"clear?", "clear", "selection 0", "columns-? 1-2", "columns- 1-2"}));
}

TEST(ListViewTest, SortTellsWhereEachRowWent) {
  ListView view;
  for (const char16_t* t : {u"c", u"a", u"b"}) view.AddRow(t);
  ListItem& c = view.Row(1);
  testing::ChangeLog log;
  log.Watch(view);
  view.SetSorted(true);
  // Rows 1, 2, 3 (c, a, b) went to 3, 1, 2; each row knows its new place.
  EXPECT_EQ(log.Take(), (Lines{"reorder?", "reorder 3 1 2", "sort"}));
  EXPECT_EQ(c.Index(), 3);
  EXPECT_EQ(view.Row(1).Index(), 1);
  c.SetSubItem(1, u"x");
  EXPECT_EQ(log.Take(), (Lines{"cell 3,2"}));
}

TEST(ListViewTest, NeitherSideDanglesWhenTheOtherGoesFirst) {
  {
    ListView view;
    {
      testing::ChangeLog log;
      log.Watch(view);
    }
    EXPECT_EQ(view.Observer(), nullptr);
    view.AddRow(u"a");  // nobody left to tell
  }
  testing::ChangeLog log;
  {
    ListView first, second;
    log.Watch(first);
    log.Watch(second);
    second.SetObserver(nullptr);
  }
  // Only the view still observed says it goes; the log outlives both.
  EXPECT_EQ(log.Take(), (Lines{"destroyed"}));
}

}  // namespace
}  // namespace qorvex
