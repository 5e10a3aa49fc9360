/*
 * Presents the add-in manager's rows as a read-only table with German headings and state texts. No
 * copy is kept: counts and cells come from the manager whenever a view asks, so a change to its
 * rows must be followed by Refresh.
 */
#include "platform/qt/addin/addin_list_model.h"

#include <QStringList>

namespace qorvex::qt {

QString StateText(const AddInManager::Row& row) {
  // Tested first, since an entry the host cannot create may still hold "3" and would read as
  // loaded at start-up.
  if (!row.Available()) return QStringLiteral("nicht verf\u00fcgbar");
  QStringList state;
  if (row.LoadedAtStartup()) state << QStringLiteral("Beim Start");
  if (row.Loaded()) state << QStringLiteral("Geladen");
  return state.join(QStringLiteral(" / "));
}

AddInListModel::AddInListModel(const AddInManager& manager, QObject* parent)
    : QAbstractTableModel(parent), manager_(manager) {}

// The reset encloses no change because the rows live in the manager; it makes views drop their
// indexes and selection and ask again.
void AddInListModel::Refresh() {
  beginResetModel();
  endResetModel();
}

int AddInListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(manager_.Rows().size());
}

int AddInListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant AddInListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const AddInManager::Row& row = manager_.Rows()[static_cast<size_t>(index.row())];
  switch (index.column()) {
    case kId:
      return QString::fromStdString(row.id);
    case kName:
      return row.name;
    case kState:
      return StateText(row);
    default:
      return {};
  }
}

QVariant AddInListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kId:
      return QStringLiteral("Kennung");
    case kName:
      return QStringLiteral("Name");
    case kState:
      return QStringLiteral("Ladeverhalten");
    default:
      return {};
  }
}

}  // namespace qorvex::qt
