// A table model over an in-memory list view: rows and cells are read from
// the control when the view asks, never copied. Each of the control's
// notices of columns and rows is one call of the model (an insertion, a
// removal, a reset or a layout change, opened by the "about to" notice and
// closed by its partner). Cell notices are gathered and told as one
// dataChanged when the event loop next runs, so that a pass over 100,000
// cells is not 100,000 signals.
//
// While suspended (the window's repainting is), the model passes on nothing
// of rows, columns or cells; resuming resets it once to what the control
// holds then.
#pragma once

#include <QAbstractTableModel>

#include "platform/controls/list_view.h"

namespace qorvex::qt {

class ListViewModel : public QAbstractTableModel {
 public:
  explicit ListViewModel(const ListView& list, QObject* parent = nullptr);

  // One notice of the list view.
  void Apply(const ControlChange& change);
  void Suspend();
  void Resume();
  bool Suspended() const { return suspended_; }
  // Tells the gathered cell changes now.
  void FlushCells();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void NoteCell(int row, int column);
  void ApplyReorder(const ControlChange& change);
  Qt::Alignment AlignmentOf(int column) const;

  const ListView* list_;  // null once the control has gone
  // The rows and columns the model has told its views of.
  int rows_ = 0;
  int columns_ = 0;
  bool suspended_ = false;
  // The cells changed since the last dataChanged: a rectangle, 0-based.
  bool cells_pending_ = false;
  bool flush_posted_ = false;
  int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
};

}  // namespace qorvex::qt
