// Hides the rows of a table view that a condition rejects, in the view
// only: the model and the control behind it keep every row. The condition
// is applied again whenever the model's rows change (a new run, a sort), so
// that the rows shown are always those it keeps.
#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <functional>

namespace qorvex::qt {

class TableRowFilter : public QObject {
 public:
  // Whether the row of the model stays in sight.
  using Keep = std::function<bool(const QAbstractItemModel& model, int row)>;

  explicit TableRowFilter(QTableView& table);

  // Shows only the rows `keep` keeps; `description` says which they are.
  void Set(Keep keep, QString description);
  // Shows every row again.
  void Clear();
  bool Active() const { return keep_ != nullptr; }
  const QString& Description() const { return description_; }
  // The rows in sight.
  int Shown() const;
  // Called after each change of the rows in sight.
  std::function<void()> changed;

 private:
  void Apply();

  QPointer<QTableView> table_;
  Keep keep_;
  QString description_;
};

}  // namespace qorvex::qt
