/*
 * Hides the rows of a table view that a predicate rejects and leaves the model as it is. Every
 * change of predicate or rows ends in Apply, which goes through the whole table and then calls the
 * listener.
 */
#include "platform/qt/table_row_filter.h"

namespace qorvex::qt {

TableRowFilter::TableRowFilter(QTableView& table) : QObject(&table), table_(&table) {
  QAbstractItemModel* model = table.model();
  // Connected after the view's own handlers, which show every row again on
  // a reset.
  connect(model, &QAbstractItemModel::modelReset, this, [this] { Apply(); });
  connect(model, &QAbstractItemModel::rowsInserted, this, [this] { Apply(); });
  connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { Apply(); });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] { Apply(); });
  connect(model, &QAbstractItemModel::dataChanged, this, [this] {
    // Without an active filter new cell values cannot change which rows show.
    if (Active()) Apply();
  });
}

void TableRowFilter::Set(Keep keep, QString description) {
  keep_ = std::move(keep);
  description_ = std::move(description);
  Apply();
}

void TableRowFilter::Clear() {
  keep_ = nullptr;
  description_.clear();
  Apply();
}

int TableRowFilter::Shown() const {
  if (!table_) return 0;
  int shown = 0;
  for (int r = 0; r < table_->model()->rowCount(); ++r) shown += table_->isRowHidden(r) ? 0 : 1;
  return shown;
}

void TableRowFilter::Apply() {
  if (!table_) return;
  const QAbstractItemModel& model = *table_->model();
  for (int r = 0; r < model.rowCount(); ++r) {
    const bool keep = keep_ == nullptr || keep_(model, r);
    // The two flags are equal just when the row is in the wrong state; the others are left alone.
    if (table_->isRowHidden(r) == keep) table_->setRowHidden(r, !keep);
  }
  // Called even if no row changed its state, since the description or the row count may have.
  if (changed) changed();
}

}  // namespace qorvex::qt
