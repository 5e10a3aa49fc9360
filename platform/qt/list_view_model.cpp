/*
 * Translates the control's one-based change notices into the zero-based begin and end calls of a
 * Qt model, and answers the views' questions from the control itself. The counts `rows_` and
 * `columns_` hold what the views were last told, not what the control holds now, and after
 * construction they change only between a begin call and its end call. Changed cells are merged
 * into one rectangle, which a queued call or the next structural notice tells to the views.
 * Between `Suspend` and `Resume` notices are dropped, except that of the control's destruction.
 */
#include "platform/qt/list_view_model.h"

#include <QMetaObject>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {
namespace {

// Both ends are included: 3 to 5 is three rows.
int Count(int64_t first, int64_t last) { return static_cast<int>(last - first + 1); }
int At(int64_t one_based) { return static_cast<int>(one_based - 1); }

}  // namespace

ListViewModel::ListViewModel(const ListView& list, QObject* parent)
    : QAbstractTableModel(parent),
      list_(&list),
      rows_(static_cast<int>(list.RowCount())),
      columns_(static_cast<int>(list.ColumnCount())) {}

void ListViewModel::Apply(const ControlChange& change) {
  // Handled before the suspension check, so that the pointer to the control is dropped even while
  // notices are being ignored.
  if (change.kind == ControlChange::kDestroyed) {
    beginResetModel();
    list_ = nullptr;
    rows_ = columns_ = 0;
    cells_pending_ = false;
    endResetModel();
    return;
  }
  if (suspended_ || list_ == nullptr) return;
  if (change.kind == ControlChange::kCell) return NoteCell(At(change.first), At(change.column));
  switch (change.kind) {
    case ControlChange::kColumnsAboutToBeInserted:
      // The gathered rectangle uses the numbering from before the insertion. A change in column 3
      // told after a column went in at 1 would point at the wrong cells.
      FlushCells();
      beginInsertColumns({}, At(change.first), At(change.last));
      break;
    case ControlChange::kColumnsInserted:
      // The count grows before the end call, because views ask for it while handling that call.
      columns_ += Count(change.first, change.last);
      endInsertColumns();
      break;
    case ControlChange::kColumnsAboutToBeRemoved:
      FlushCells();
      beginRemoveColumns({}, At(change.first), At(change.last));
      break;
    case ControlChange::kColumnsRemoved:
      columns_ -= Count(change.first, change.last);
      endRemoveColumns();
      break;
    case ControlChange::kRowsAboutToBeInserted:
      FlushCells();
      beginInsertRows({}, At(change.first), At(change.last));
      break;
    case ControlChange::kRowsInserted:
      rows_ += Count(change.first, change.last);
      endInsertRows();
      break;
    case ControlChange::kRowsAboutToBeCleared:
      // The gathered cells are dropped rather than told: after the reset the views read everything
      // again.
      cells_pending_ = false;
      beginResetModel();
      break;
    case ControlChange::kRowsCleared:
      rows_ = 0;
      endResetModel();
      break;
    case ControlChange::kRowsAboutToBeReordered:
      FlushCells();
      Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
      break;
    case ControlChange::kRowsReordered:
      ApplyReorder(change);
      break;
    default:
      break;
  }
}

void ListViewModel::ApplyReorder(const ControlChange& change) {
  // The same rows in another order: the persistent indexes (selection,
  // current row) move with their rows.
  const QModelIndexList from = persistentIndexList();
  // `new_rows` is indexed by the old zero-based row and gives the new one-based row: with {3, 1,
  // 2} an index in row 0 moves to row 2. Entries must stay in step with `from`, as Qt pairs the
  // two lists by position; a row outside the vector gets an invalid index.
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& index : from) {
    const auto row = static_cast<size_t>(index.row());
    to << (row < change.new_rows.size()
               ? this->index(static_cast<int>(change.new_rows[row] - 1), index.column())
               : QModelIndex());
  }
  changePersistentIndexList(from, to);
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Changes at (2, 0) and (5, 3) become rows 2 to 5 by columns 0 to 3. Unchanged cells inside the
// rectangle are merely read again.
void ListViewModel::NoteCell(int row, int column) {
  if (!cells_pending_) {
    cells_pending_ = true;
    top_ = bottom_ = row;
    left_ = right_ = column;
  } else {
    top_ = std::min(top_, row);
    bottom_ = std::max(bottom_, row);
    left_ = std::min(left_, column);
    right_ = std::max(right_, column);
  }
  // An early flush leaves the posted call in the queue, so this flag is kept apart from
  // `cells_pending_` and no second call is posted meanwhile.
  if (flush_posted_) return;
  flush_posted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        flush_posted_ = false;
        FlushCells();
      },
      Qt::QueuedConnection);
}

void ListViewModel::FlushCells() {
  if (!cells_pending_) return;
  cells_pending_ = false;
  // A cell beyond the last column (a sub-item no column shows) is nobody's.
  const int bottom = std::min(bottom_, rows_ - 1);
  const int right = std::min(right_, columns_ - 1);
  // With 3 columns told and a change in column 3 alone, `right` is 2 and `left_` is 3, so nothing
  // is told.
  if (top_ > bottom || left_ > right) return;
  Q_EMIT dataChanged(index(top_, left_), index(bottom, right), {Qt::DisplayRole});
}

void ListViewModel::Suspend() {
  if (suspended_) return;
  // Told now, while the numbering the views know still fits the gathered cells.
  FlushCells();
  suspended_ = true;
}

void ListViewModel::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  beginResetModel();
  cells_pending_ = false;
  rows_ = list_ != nullptr ? static_cast<int>(list_->RowCount()) : 0;
  columns_ = list_ != nullptr ? static_cast<int>(list_->ColumnCount()) : 0;
  endResetModel();
}

// A table has no child rows, so a valid parent gets 0.
int ListViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

// Reads `list_` unchecked; both callers test it for null first.
Qt::Alignment ListViewModel::AlignmentOf(int column) const {
  const int16_t alignment = list_->Column(column + 1).Alignment;
  return (alignment == kAlignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  // While suspended the control may hold fewer rows than the model told.
  if (list_ == nullptr || !index.isValid() || index.row() >= list_->RowCount() ||
      index.column() >= list_->ColumnCount()) {
    return {};
  }
  if (role == Qt::DisplayRole) {
    return ToQString(list_->Row(index.row() + 1).Cell(index.column() + 1));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(index.column()));
  return {};
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (list_ == nullptr || orientation != Qt::Horizontal || section >= list_->ColumnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role == Qt::DisplayRole) return ToQString(list_->Column(section + 1).Text);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(section));
  return {};
}

}  // namespace qorvex::qt
