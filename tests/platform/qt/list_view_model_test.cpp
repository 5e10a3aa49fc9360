// The table model over a list view: each notice of columns and rows is one
// model call (QAbstractItemModelTester checks that they agree with what the
// model reports), cell changes reach the views as one dataChanged, a sort
// moves the persistent indexes with their rows, and a suspended model tells
// nothing until it resets once.
#include "platform/qt/list_view_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include "platform/qt/list_view_table.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

class ListViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_.AddColumn(u"Modul", 1000, kAlignLeft);
    list_.AddColumn(u"LOC", 600, kAlignRight);
  }
  ListItem& Add(const std::u16string& name, const std::u16string& loc) {
    ListItem& row = list_.AddRow(name);
    row.SetSubItem(1, loc);
    return row;
  }
  // The model's cells, row by row, each row's cells joined by tabs.
  QStringList Cells() const { return RowTexts(model_, "\t"); }

  ListView list_;
  ListViewTable table_{list_, nullptr};
  ListViewModel& model_ = table_.Model();
  QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ListViewModelTest, RowsAndCellsAreReadFromTheControl) {
  QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
  Add(u"modA", u"12");
  Add(u"modB", u"3");
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(Cells(), QStringList({"modA\t12", "modB\t3"}));
  EXPECT_EQ(model_.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "LOC");
  EXPECT_EQ(model_.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(model_.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);

  // Not copied: a cell set in the control reads at once; the views hear of
  // all cells set meanwhile in one dataChanged, when the event loop runs.
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  for (int i = 0; i < 100; ++i)
    list_.Row(1 + i % 2).SetSubItem(1, std::u16string(1, u'0' + i % 10));
  EXPECT_EQ(model_.index(1, 1).data().toString(), "9");
  EXPECT_EQ(changed.count(), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].value<QModelIndex>(), model_.index(0, 1));
  EXPECT_EQ(changed[0][1].value<QModelIndex>(), model_.index(1, 1));

  QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);
  list_.ClearRows();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model_.rowCount(), 0);

  list_.ClearColumns();
  EXPECT_EQ(model_.columnCount(), 0);
}

TEST_F(ListViewModelTest, ASortMovesTheSelectedRowWithItsRow) {
  Add(u"modC", u"1");
  Add(u"modA", u"2");
  Add(u"modB", u"3");
  list_.SetSelectedItem(&list_.Row(1));  // modC
  const QPersistentModelIndex held = model_.index(0, 1);
  QSignalSpy layout(&model_, &QAbstractItemModel::layoutChanged);
  list_.SetSortKey(0);
  list_.SetSorted(true);
  EXPECT_EQ(layout.count(), 1);
  EXPECT_EQ(Cells(), QStringList({"modA\t2", "modB\t3", "modC\t1"}));
  EXPECT_EQ(held.row(), 2);
  EXPECT_EQ(held.column(), 1);
  const QModelIndexList selected = table_.selectionModel()->selectedRows();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.front().row(), 2);
}

TEST_F(ListViewModelTest, ASuspendedModelTellsNothingAndResetsOnceWhenResumed) {
  Add(u"alt", u"1");
  QCoreApplication::processEvents();  // its cell told
  QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);
  table_.SuspendUpdates();
  list_.ClearRows();
  for (int i = 0; i < 1000; ++i) Add(u"mod" + std::u16string(1, u'A' + i % 26), u"7");
  list_.SetSortKey(1);
  list_.SetSorted(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(inserted.count() + changed.count() + reset.count(), 0);
  EXPECT_EQ(model_.rowCount(), 1);                          // what the views were told
  EXPECT_EQ(model_.index(0, 0).data().toString(), "modA");  // read from the control all the same

  table_.ResumeUpdates();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(inserted.count() + changed.count(), 0);
  EXPECT_EQ(model_.rowCount(), 1000);
  EXPECT_EQ(Cells().back(), "modL\t7");
}

TEST_F(ListViewModelTest, AModelWhoseListViewWentIsEmpty) {
  auto list = std::make_unique<ListView>();
  list->AddColumn(u"Modul", 1000, kAlignLeft);
  list->AddRow(u"modA");
  ListViewTable table(*list, nullptr);
  QAbstractItemModelTester tester(&table.Model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  list.reset();
  EXPECT_EQ(table.Model().rowCount(), 0);
  EXPECT_EQ(table.Model().columnCount(), 0);
}

}  // namespace
}  // namespace qorvex::qt::testing
