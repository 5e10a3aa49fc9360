// List view state and its sort.
#include "platform/controls/list_view.h"

#include <algorithm>

#include "source/lower_case.h"

namespace qorvex {
namespace {
const std::u16string kEmpty;
}

void ListItem::SetText(std::u16string text) {
  text_ = std::move(text);
  owner_->CellChanged();
}

const std::u16string& ListItem::SubItem(int64_t k) const {
  if (k < 1) throw ControlError("invalid sub-item index");
  if (k > SubItemCount()) return kEmpty;
  return sub_items_[static_cast<size_t>(k - 1)];
}

void ListItem::SetSubItem(int64_t k, std::u16string text) {
  if (k < 1) throw ControlError("invalid sub-item index");
  if (k > SubItemCount()) {
    // A row is mostly filled cell by cell from the left: room for all the
    // columns at once.
    const int64_t columns = owner_->ColumnCount() - 1;
    if (static_cast<int64_t>(sub_items_.capacity()) < k) {
      sub_items_.reserve(static_cast<size_t>(std::max(k, columns)));
    }
    sub_items_.resize(static_cast<size_t>(k - 1));
    sub_items_.push_back(std::move(text));
  } else {
    sub_items_[static_cast<size_t>(k - 1)] = std::move(text);
  }
  owner_->CellChanged();
}

const std::u16string& ListItem::Cell(int64_t column) const {
  return column == 1 ? text_ : SubItem(column - 1);
}

void ListItem::SetCell(int64_t column, std::u16string text) {
  if (column == 1) {
    SetText(std::move(text));
  } else {
    SetSubItem(column - 1, std::move(text));
  }
}

void ListView::AddColumn(std::u16string title, int32_t width, int16_t alignment) {
  ColumnHeader h;
  h.Text = std::move(title);
  h.Width = width;
  h.Alignment = alignment;
  h.Index = ColumnCount() + 1;
  columns_.push_back(std::move(h));
  Notify(ControlChange::kColumns);
}

void ListView::ClearColumns() {
  columns_.clear();
  Notify(ControlChange::kColumns);
}

const ColumnHeader& ListView::Column(int64_t index) const {
  if (index < 1 || index > ColumnCount()) throw ControlError("invalid column index");
  return columns_[static_cast<size_t>(index - 1)];
}

ListItem& ListView::AddRow(std::u16string text) {
  rows_.push_back(std::unique_ptr<ListItem>(new ListItem(this)));
  rows_.back()->text_ = std::move(text);
  Notify(ControlChange::kRows);
  return *rows_.back();
}

void ListView::ClearRows() {
  rows_.clear();
  selected_ = nullptr;
  Notify(ControlChange::kRows);
}

ListItem& ListView::Row(int64_t index) {
  if (index < 1 || index > RowCount()) throw ControlError("invalid row index");
  return *rows_[static_cast<size_t>(index - 1)];
}

const ListItem& ListView::Row(int64_t index) const {
  if (index < 1 || index > RowCount()) throw ControlError("invalid row index");
  return *rows_[static_cast<size_t>(index - 1)];
}

void ListView::SetSelectedItem(ListItem* item) {
  if (item != nullptr && item->owner_ != this) throw ControlError("item of another list view");
  selected_ = item;
  Notify(ControlChange::kSelection);
}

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

void ListView::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted_) SortRows();
  Notify(ControlChange::kSort);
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
  std::vector<std::pair<std::u16string, size_t>> keys;
  keys.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) keys.emplace_back(LowerCase(rows_[i]->Cell(column)), i);
  const bool descending = sort_order_ == 1;
  std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
    return descending ? b.first < a.first : a.first < b.first;
  });
  std::vector<std::unique_ptr<ListItem>> sorted;
  sorted.reserve(rows_.size());
  for (auto& k : keys) sorted.push_back(std::move(rows_[k.second]));
  rows_ = std::move(sorted);
  Notify(ControlChange::kRows);
}

}  // namespace qorvex
