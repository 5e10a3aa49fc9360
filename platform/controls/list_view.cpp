// List view state and its sort.
#include "platform/controls/list_view.h"

#include <algorithm>
#include <cstdint>

#include "source/lower_case.h"
#include "source/parallel_chunks.h"
#include "source/text_primitives.h"

namespace qorvex {

// The row text is the first cell, so ends_ has one entry from the start and SubItemCount() begins
// at 0. A text "abc" gives ends_ = {3}. Offsets are 32 bits wide, hence the length check here and
// in SetCellAt.
ListItem::ListItem(ListView* owner, int64_t index, std::u16string text)
    : owner_(owner), index_(index), cells_(std::move(text)) {
  if (cells_.size() > UINT32_MAX) throw ControlError("cell text too long");
  ends_.push_back(static_cast<uint32_t>(cells_.size()));
}

// A cell runs from the end of the one before it to its own end: with cells_ "abcdef" and ends_ {3,
// 3, 6}, cell 1 is empty and cell 2 is "def". The view points into cells_, so a later change to
// the row's text can invalidate it.
std::u16string_view ListItem::CellAt(size_t index) const {
  if (index >= ends_.size()) return {};
  const size_t begin = index == 0 ? 0 : ends_[index - 1];
  return std::u16string_view(cells_).substr(begin, ends_[index] - begin);
}

void ListItem::SetCellAt(size_t index, std::u16string_view text) {
  if (index >= ends_.size()) {
    // A row is mostly filled cell by cell from the left: room for all the
    // columns at once; the cells between stay empty. Appending copes with a
    // text from this row itself.
    if (cells_.size() + text.size() > UINT32_MAX) throw ControlError("cell text too long");
    if (ends_.capacity() < index + 1) {
      ends_.reserve(std::max(index + 1, static_cast<size_t>(owner_->ColumnCount())));
    }
    // Skipped cells get the current end of the text, which makes them zero long: setting cell 3 of
    // a row "abc" to "xy" turns ends_ {3} into {3, 3, 3, 5}.
    if (index > ends_.size()) ends_.resize(index, static_cast<uint32_t>(cells_.size()));
    cells_.append(text);
    ends_.push_back(static_cast<uint32_t>(cells_.size()));
    return;
  }
  // A text from this row itself is copied first: the cells behind move.
  if (BeginsWithin(cells_, text)) {
    // The copy has storage of its own, so the replacement can shift cells_ without touching its
    // source.
    const std::u16string copy(text);
    SetCellAt(index, copy);
    return;
  }
  const size_t begin = index == 0 ? 0 : ends_[index - 1];
  const size_t end = ends_[index];
  // The old cell's length is taken off first, so the unsigned sum cannot wrap below zero. Checking
  // before the replacement leaves a refused row unchanged.
  if (cells_.size() - (end - begin) + text.size() > UINT32_MAX) {
    throw ControlError("cell text too long");
  }
  cells_.replace(begin, end - begin, text);
  const int64_t delta = static_cast<int64_t>(text.size()) - static_cast<int64_t>(end - begin);
  // This cell's end and all later ones shift by the signed difference; its start, the end before
  // it, stays. With ends_ {3, 5, 9}, a cell 1 growing from 2 to 4 units gives {3, 7, 11}.
  for (size_t i = index; i < ends_.size(); ++i) {
    ends_[i] = static_cast<uint32_t>(static_cast<int64_t>(ends_[i]) + delta);
  }
}

void ListItem::SetText(std::u16string_view text) {
  SetCellAt(0, text);
  owner_->RowChanged(ControlChange::kCell, *this, 1);
}

std::u16string_view ListItem::SubItem(int64_t k) const {
  if (k < 1) throw ControlError("invalid sub-item index");
  return CellAt(static_cast<size_t>(k));
}

// The notice names column k + 1, because column 1 is the row text. k is not checked against
// ColumnCount(): a row may hold cells that no column shows.
void ListItem::SetSubItem(int64_t k, std::u16string_view text) {
  if (k < 1) throw ControlError("invalid sub-item index");
  SetCellAt(static_cast<size_t>(k), text);
  owner_->RowChanged(ControlChange::kCell, *this, k + 1);
}

void ListItem::SetTag(std::u16string tag) {
  tag_ = std::move(tag);
  owner_->RowChanged(ControlChange::kRowTag, *this);
}

// Column 0 or less ends up in SubItem with an index below 1 and is refused there.
std::u16string_view ListItem::Cell(int64_t column) const {
  return column == 1 ? Text() : SubItem(column - 1);
}

void ListItem::SetCell(int64_t column, std::u16string_view text) {
  if (column == 1) {
    SetText(text);
  } else {
    SetSubItem(column - 1, text);
  }
}

void ListView::AddColumn(std::u16string title, double width, int16_t alignment) {
  ColumnHeader h;
  h.Text = std::move(title);
  h.Width = width;
  h.Alignment = alignment;
  h.Index = ColumnCount() + 1;
  Notify(ControlChange::kColumnsAboutToBeInserted, h.Index, h.Index);
  columns_.push_back(std::move(h));
  Notify(ControlChange::kColumnsInserted, ColumnCount(), ColumnCount());
}

// Only the headers go; the rows keep their cells.
void ListView::ClearColumns() {
  const int64_t count = ColumnCount();
  if (count == 0) return;
  Notify(ControlChange::kColumnsAboutToBeRemoved, 1, count);
  columns_.clear();
  Notify(ControlChange::kColumnsRemoved, 1, count);
}

const ColumnHeader& ListView::Column(int64_t index) const {
  if (index < 1 || index > ColumnCount()) throw ControlError("invalid column index");
  return columns_[static_cast<size_t>(index - 1)];
}

int64_t ListView::ColumnTitled(std::u16string_view title) const {
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c].Text == title) return static_cast<int64_t>(c) + 1;
  }
  return 0;
}

// Each row is allocated on its own, so the returned reference survives growth of rows_ and
// sorting. Plain new is used because the constructor is private and open to ListView only as a
// friend.
ListItem& ListView::AddRow(std::u16string text) {
  const int64_t index = RowCount() + 1;
  Notify(ControlChange::kRowsAboutToBeInserted, index, index);
  rows_.push_back(std::unique_ptr<ListItem>(new ListItem(this, index, std::move(text))));
  Notify(ControlChange::kRowsInserted, index, index);
  return *rows_.back();
}

void ListView::TakeRows(ListView& from, int64_t first, int64_t count) {
  TakeRows({RowsOf{&from, first, count}}, 1);
}

// All parts are checked before anything moves or is announced, so a refused call changes neither
// side. Parts with a count of 0 or less are skipped.
void ListView::TakeRows(const std::vector<RowsOf>& parts, int64_t threads) {
  int64_t count = 0;
  for (const RowsOf& part : parts) {
    if (part.count <= 0) continue;
    if (part.from == this || part.first < 1 ||
        part.first - 1 + part.count > part.from->RowCount()) {
      throw ControlError("invalid row index");
    }
    count += part.count;
  }
  if (count == 0) return;
  const int64_t begin = RowCount() + 1;
  Notify(ControlChange::kRowsAboutToBeInserted, begin, begin + count - 1);
  rows_.reserve(rows_.size() + static_cast<size_t>(count));
  for (const RowsOf& part : parts) {
    for (int64_t k = 0; k < part.count; ++k) {
      std::unique_ptr<ListItem>& row = part.from->rows_[static_cast<size_t>(part.first - 1 + k)];
      // Must come before the move, which leaves `row` null: otherwise `from` would keep a
      // selection that belongs to this list view. Its observer gets no notice.
      if (part.from->selected_ == row.get()) part.from->selected_ = nullptr;
      rows_.push_back(std::move(row));
    }
  }
  // Each chunk writes only to its own rows. With 10 rows present, begin is 11 and k = 0 gets index
  // 11. The closing notice relies on these places being set.
  ForEachChunk(threads, static_cast<size_t>(count), 8192, [&](size_t from, size_t to, size_t) {
    for (size_t k = from; k < to; ++k) {
      ListItem& row = *rows_[static_cast<size_t>(begin - 1) + k];
      row.owner_ = this;
      row.index_ = begin + static_cast<int64_t>(k);
    }
  });
  Notify(ControlChange::kRowsInserted, begin, begin + count - 1);
}

void ListView::ClearRows() {
  if (rows_.empty()) return;  // nor is a row selected then
  const bool had_selection = selected_ != nullptr;
  Notify(ControlChange::kRowsAboutToBeCleared);
  cleared_rows_.Release(rows_);
  // Reset before the notice, so an observer reading SelectedItem() there does not get a released
  // row.
  selected_ = nullptr;
  Notify(ControlChange::kRowsCleared);
  if (had_selection) Notify(ControlChange::kSelection, 0);
  // New rows are appended in their own order, which no sort key describes:
  // an emptied list is unsorted (the header shows no stale indicator).
  if (sorted_) {
    sorted_ = false;
    Notify(ControlChange::kSort);
  }
}

ListItem& ListView::Row(int64_t index) {
  if (index < 1 || index > RowCount()) throw ControlError("invalid row index");
  return *rows_[static_cast<size_t>(index - 1)];
}

const ListItem& ListView::Row(int64_t index) const {
  if (index < 1 || index > RowCount()) throw ControlError("invalid row index");
  return *rows_[static_cast<size_t>(index - 1)];
}

// Every call gives a notice, even for the row already selected.
void ListView::SetSelectedItem(ListItem* item) {
  if (item != nullptr && item->owner_ != this) throw ControlError("item of another list view");
  selected_ = item;
  Notify(ControlChange::kSelection, item == nullptr ? 0 : item->index_);
}

// Takes effect at the next SetSorted(true). There is no upper limit: a column without cells reads
// empty in every row, so sorting by it keeps the order.
void ListView::SetSortKey(int16_t key) {
  if (key < 0) throw ControlError("invalid property value: sort key");
  sort_key_ = key;
  Notify(ControlChange::kSort);
}

void ListView::SetSortOrder(int32_t order) {
  if (order != 0 && order != 1) throw ControlError("invalid property value: sort order");
  sort_order_ = order;
  Notify(ControlChange::kSort);
}

// The flag is already set while the reorder notices go out; kSort follows them.
void ListView::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted_) SortRows();
  Notify(ControlChange::kSort);
}

void ListView::SetView(int16_t view) {
  view_ = view;
  Notify(ControlChange::kViewMode);
}

void ListView::SetFullRowSelect(bool on) {
  full_row_select_ = on;
  Notify(ControlChange::kFullRowSelect);
}

void ListView::ClickColumn(int64_t column) {
  Column(column);  // refuses a column that does not exist
  if (Enabled() && Visible() && OnColumnClick) OnColumnClick(column);
}

void ListView::DoubleClick() {
  if (Enabled() && Visible() && OnDblClick) OnDblClick();
}

void ListView::SortRows() {
  // Stable, code unit by code unit after lower-casing, so blanks come before
  // digits and rows with equal keys keep their order.
  const int64_t column = static_cast<int64_t>(sort_key_) + 1;
  // Keys are lower-cased once per row instead of at each comparison, paired with the row's old
  // position.
  std::vector<std::pair<std::u16string, size_t>> keys;
  keys.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) keys.emplace_back(LowerCase(rows_[i]->Cell(column)), i);
  const bool descending = sort_order_ == 1;
  std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
    // Descending swaps the operands rather than negating the result, so equal keys still compare
    // as equal and stay in order.
    return descending ? b.first < a.first : a.first < b.first;
  });
  Notify(ControlChange::kRowsAboutToBeReordered);
  std::vector<std::unique_ptr<ListItem>> sorted;
  sorted.reserve(rows_.size());
  for (auto& k : keys) {
    sorted.push_back(std::move(rows_[k.second]));
    // Size after the push is the 1-based place. selected_ points at the row itself, so the
    // selection follows it without a notice.
    sorted.back()->index_ = static_cast<int64_t>(sorted.size());
  }
  rows_ = std::move(sorted);
  if (Observer() == nullptr) return;
  std::vector<int64_t> new_rows(keys.size());
  // Inverts the order for the observer: rows "b", "C", "a" sort to old positions 2, 0, 1, giving
  // new_rows {2, 3, 1}.
  for (size_t i = 0; i < keys.size(); ++i) new_rows[keys[i].second] = static_cast<int64_t>(i + 1);
  Notify({.kind = ControlChange::kRowsReordered, .new_rows = new_rows});
}

}  // namespace qorvex
