// The add-in manager's rows as a table: the add-in's identifier in the
// add-in list, the name the host knows it by and how it is loaded ("Beim Start", "Geladen", both,
// nothing, or "nicht verfügbar" for one the host cannot create).
#pragma once

#include <QAbstractTableModel>

#include "platform/qt/addin/addin_manager.h"

namespace qorvex::qt {

class AddInListModel : public QAbstractTableModel {
 public:
  enum Column { kId, kName, kState, kColumnCount };

  explicit AddInListModel(const AddInManager& manager, QObject* parent = nullptr);

  // Reads the manager's rows again.
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const AddInManager& manager_;
};

// How the row's add-in is loaded, as the list shows it.
QString StateText(const AddInManager::Row& row);

}  // namespace qorvex::qt
