// "Kopplung": the coupling matrix of the last run as a heat map, rows the
// modules that use, columns the modules used, module names on both axes.
// Hovering a cell shows its count; a click lists the references behind it
// (procedure, line, name, kind), and a double-click on one of them opens
// the code at its line. The modules stand in component order or clustered,
// so that modules that use each other sit together; the cycles between
// modules are listed and their cells framed. The headers have a largest
// depth (the names whole in their tooltips), and "Größe" zooms the cells
// out or fits the whole matrix into the view.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "platform/qt/addin/coupling_matrix_model.h"
#include "ui/module_graph.h"

namespace qorvex::qt {

// One reference behind a cell, as the list shows it.
struct CellReference {
  QString procedure;
  int64_t line = 0;  // in the measuring module's code
  QString name;      // the name referred to
  QString kind;      // "Aufruf", "liest", "schreibt", "Parameter"
};

class CouplingView : public QWidget {
 public:
  explicit CouplingView(QWidget* parent = nullptr);

  // The matrix of a run with its modules' components; empty ones for none.
  void Show(CouplingCells cells, ModuleComponents components);
  // The entries of the order list.
  enum Order { kComponentOrder = 0, kClusteredOrder = 1 };
  // The entries of the size list after the zoom factors: the cells as
  // large as lets the whole matrix fit.
  static constexpr int kFitToView = 4;
  // Where the references of a cell come from (module indices, 1-based),
  // and what opens the code of module `module` at `line`.
  std::function<std::vector<CellReference>(int64_t from, int64_t to)> references;
  std::function<void(int64_t module, int64_t line)> open_code;

  // Selects the cell of module `from`'s row and module `to`'s column and
  // lists its references, as a click does; false when no module has a name.
  bool SelectCell(const QString& from, const QString& to);

  CouplingMatrixModel& Model() const { return *model_; }
  QTableView& Matrix() const { return *matrix_; }
  // The matrix above, the references of a cell and the cycles below.
  QSplitter& Split() const { return *splitter_; }
  QLabel& CellTitle() const { return *cell_title_; }
  QComboBox& Order() const { return *order_; }
  QComboBox& Zoom() const { return *zoom_; }
  QTreeWidget& References() const { return *list_; }
  QLabel& CyclesTitle() const { return *cycles_; }
  // One entry per cycle; a click shows it in the matrix.
  QListWidget& Cycles() const { return *cycle_list_; }
  // The cell whose references the list shows: module indices, 0 for none.
  int64_t ListedFrom() const { return listed_from_; }
  int64_t ListedTo() const { return listed_to_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyOrder();
  // Sizes the cells by the chosen zoom, or to fit the matrix's room.
  void ApplyZoom();
  void SetCellSize(double factor);
  // Gives the matrix the height it needs, the references the rest, until
  // the user moves the split.
  void FitSplit();
  void ListCell(const QModelIndex& cell);
  void OpenReference(QTreeWidgetItem* item);

  ModuleComponents components_;
  QComboBox* order_;
  QComboBox* zoom_;
  QSplitter* splitter_ = nullptr;
  bool split_by_user_ = false;
  QTableView* matrix_;
  CouplingMatrixModel* model_;
  QWidget* cycles_pane_ = nullptr;
  QLabel* cycles_;
  QListWidget* cycle_list_;
  QLabel* cell_title_;
  QTreeWidget* list_;
  int64_t listed_from_ = 0;
  int64_t listed_to_ = 0;
};

}  // namespace qorvex::qt
