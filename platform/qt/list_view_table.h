// The view of a list view in report view: a QTableView over its model, with
// the columns' widths and alignments, the control's row order and selected
// row. A header click goes to the control, which sorts (Qt never sorts
// here; the header shows the control's sort key and order); a selection and
// a double-click go to the control too.
#pragma once

#include <QTableView>

#include "platform/controls/list_view.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/list_view_model.h"

namespace qorvex::qt {

class ListViewTable : public QTableView {
 public:
  ListViewTable(ListView& list, QWidget* parent);

  ListViewModel& Model() const { return *model_; }
  // Repainting of the window suspended and resumed: see ListViewModel.
  void SuspendUpdates();
  void ResumeUpdates();

 protected:
  // Tooltips with the whole text of cut cells.
  bool viewportEvent(QEvent* event) override;

 private:
  void Changed(const ControlChange& change);
  void SetColumnWidths(int first, int last);
  // Widens the columns whose first rows' cells, or the last row's, would be
  // cut; a text column up to a bound.
  void FitColumnsToCells();
  void ShowSort();
  void ShowSelection();
  // The row a user selected, told to the control.
  void Selected();

  ListViewModel* model_;
  bool showing_ = false;
  ControlBinding binding_;
};

}  // namespace qorvex::qt
