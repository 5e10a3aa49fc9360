// The coupling matrix of the last run as a table model: row i holds the
// references from code of module i ("uses"), column j those to names of
// module j ("is used by"). Rows and columns follow one order of the
// modules, the same on both axes; a cell shows its count (empty for none),
// a heat colour rising with the count, and the count with both names as
// its tooltip. The modules of each cycle (a strongly connected component of
// more than one module) are given its number: a cell between two modules of
// one cycle tells it as kCycleRole, their titles are bold.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <cstdint>
#include <vector>

#include "metrics/coupling_matrix.h"

namespace qorvex::qt {

struct CouplingCells {
  std::vector<QString> modules;                         // module index - 1
  std::vector<std::vector<CouplingMatrix::Cell>> rows;  // per module, by column (1-based)
};

// The cells of `matrix` for modules named `modules` (module index - 1); a
// module past the matrix's size has none.
CouplingCells ReadCouplingCells(const CouplingMatrix& matrix, std::vector<QString> modules);

// The count of cell (i, j), module indices 1-based.
int64_t CellCount(const CouplingCells& cells, int64_t i, int64_t j);

// The heat colour of a count against the largest count of the matrix.
QColor HeatColour(int64_t count, int64_t largest);

class CouplingMatrixModel : public QAbstractTableModel {
 public:
  explicit CouplingMatrixModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The matrix shown in component order.
  void SetCells(CouplingCells cells);
  // The modules' order on both axes: module indices (1-based), each once.
  void SetOrder(std::vector<int64_t> order);
  // The cycle of each module (module index - 1), -1 for none.
  void SetCycles(std::vector<int> cycle_of);
  // The cycle both modules of a cell are in, or -1.
  static constexpr int kCycleRole = Qt::UserRole + 1;
  int CycleOf(int64_t module) const;
  const CouplingCells& Cells() const { return cells_; }
  const std::vector<int64_t>& Order() const { return order_; }
  // The module index shown at a row or column.
  int64_t ModuleAt(int section) const { return order_[static_cast<size_t>(section)]; }
  // The section showing a module index, or -1.
  int SectionOf(int64_t module) const;
  int64_t Count(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  CouplingCells cells_;
  std::vector<int64_t> order_;
  std::vector<int> cycle_of_;
  int64_t largest_ = 0;
};

}  // namespace qorvex::qt
