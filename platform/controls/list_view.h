// List view in report view: column headers, rows with sub-items and a tag,
// the selected row, and the sort state. Switching the sorted flag on sorts
// the rows by the sort-key column (also when it was on already); nothing
// else re-sorts, so rows added later stay where they were added. Each change
// is told to the observer with the rows, columns or cell it touched.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"
#include "source/background_release.h"

namespace qorvex {

class ListView;

// Column alignments, as the column header holds them.
enum : int16_t { kAlignLeft = 0, kAlignRight = 1 };

struct ColumnHeader {
  std::u16string Text;
  double Width = 0;       // twips
  int16_t Alignment = 0;  // kAlignLeft or kAlignRight
  int64_t Index = 0;      // 1-based position
};

class ListItem {
 public:
  std::u16string_view Text() const { return CellAt(0); }
  void SetText(std::u16string_view text);
  // Sub-item k (1-based) is the text of column k + 1; never set reads empty.
  std::u16string_view SubItem(int64_t k) const;
  void SetSubItem(int64_t k, std::u16string_view text);
  int64_t SubItemCount() const { return static_cast<int64_t>(ends_.size()) - 1; }
  const std::u16string& Tag() const { return tag_; }
  void SetTag(std::u16string tag);
  // The row's 1-based position; a sort moves it.
  int64_t Index() const { return index_; }
  // Column c (1-based): the row text for 1, sub-item c - 1 otherwise.
  std::u16string_view Cell(int64_t column) const;
  void SetCell(int64_t column, std::u16string_view text);

 private:
  friend class ListView;
  ListItem(ListView* owner, int64_t index, std::u16string text);
  // Cell `index`: 0 the row text, k sub-item k.
  std::u16string_view CellAt(size_t index) const;
  void SetCellAt(size_t index, std::u16string_view text);

  ListView* owner_;
  int64_t index_;
  // The row text and the sub-items one after another, each ending where
  // ends_ says: the tables of a large project hold millions of cells, which
  // are not strings of their own.
  std::u16string cells_;
  std::vector<uint32_t> ends_;
  std::u16string tag_;
};

enum : int16_t { kListViewReport = 3 };

class ListView : public Control {
 public:
  ListView() = default;
  // Rows point back at their list view, so a list view stays where it is.
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  // Columns.
  void AddColumn(std::u16string title, double width, int16_t alignment);
  void ClearColumns();
  int64_t ColumnCount() const { return static_cast<int64_t>(columns_.size()); }
  const ColumnHeader& Column(int64_t index) const;  // 1-based
  // The index of the first column titled `title`; 0 when none is.
  int64_t ColumnTitled(std::u16string_view title) const;

  // Rows.
  ListItem& AddRow(std::u16string text);
  // The rows are gone at once; their memory is freed on another thread.
  void ClearRows();
  // Returns once the memory of the rows cleared last is freed.
  void WaitForClearedRows() { cleared_rows_.Wait(); }
  // Moves `count` rows of `from` from its row `first` (1-based) on to the end
  // of this list view, with their cells and tags: rows filled elsewhere (on
  // another thread) join the table without being copied. Their places in
  // `from` stay behind empty: `from` is to be cleared, nothing else, after.
  void TakeRows(ListView& from, int64_t first, int64_t count);
  // Rows of another list view, for the TakeRows of several parts.
  struct RowsOf {
    ListView* from;
    int64_t first, count;
  };
  // Takes the parts in their order, as TakeRows one after another would;
  // the rows learn their new places on up to `threads` threads (telling a
  // row where it stands costs a read of its memory, which for hundreds of
  // thousands of rows is most of the time).
  void TakeRows(const std::vector<RowsOf>& parts, int64_t threads);
  int64_t RowCount() const { return static_cast<int64_t>(rows_.size()); }
  ListItem& Row(int64_t index);  // 1-based
  const ListItem& Row(int64_t index) const;
  ListItem* SelectedItem() const { return selected_; }
  // Null clears the selection; any other item must be a row of this view.
  void SetSelectedItem(ListItem* item);

  // Sort state. The key is the 0-based column index; the order is 0
  // (ascending) or 1 (descending), other values are refused.
  int16_t SortKey() const { return sort_key_; }
  void SetSortKey(int16_t key);
  int32_t SortOrder() const { return sort_order_; }
  void SetSortOrder(int32_t order);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  int16_t View() const { return view_; }
  void SetView(int16_t view);
  bool FullRowSelect() const { return full_row_select_; }
  void SetFullRowSelect(bool on);
  void Refresh() { Notify(ControlChange::kRepaint); }

  // User actions that a host forwards; neither reaches a disabled or hidden
  // list view. A header click passes the clicked column's 1-based index.
  std::function<void(int64_t column)> OnColumnClick;
  std::function<void()> OnDblClick;
  void ClickColumn(int64_t column);
  void DoubleClick();

 private:
  friend class ListItem;
  void SortRows();
  // A notice about one row: a cell of it, or its tag.
  void RowChanged(ControlChange::Kind kind, const ListItem& item, int64_t column = 0) {
    Notify(kind, item.index_, item.index_, column);
  }

  std::vector<ColumnHeader> columns_;
  std::vector<std::unique_ptr<ListItem>> rows_;
  BackgroundRelease cleared_rows_;  // the rows ClearRows took away
  ListItem* selected_ = nullptr;
  int16_t sort_key_ = 0;
  int32_t sort_order_ = 0;
  bool sorted_ = false;
  int16_t view_ = 0;
  bool full_row_select_ = false;
};

}  // namespace qorvex
