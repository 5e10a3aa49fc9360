/*
 * Holds a run's coupling cells and presents them as a square table whose two axes share one order
 * of modules. A section number goes through order_ to a 1-based module index, which then finds the
 * count, the name and the cycle, so a new order moves rows and columns without touching the cells.
 * SetCells drops the order and the cycles, so SetOrder and SetCycles have to come after it. Each
 * setter resets the model, which makes the views read it afresh.
 */
#include "platform/qt/addin/coupling_matrix_model.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace qorvex::qt {

CouplingCells ReadCouplingCells(const CouplingMatrix& matrix, std::vector<QString> modules) {
  CouplingCells cells;
  // Read before `modules` is moved from.
  const auto n = static_cast<int64_t>(modules.size());
  cells.modules = std::move(modules);
  cells.rows.resize(static_cast<size_t>(n));
  for (int64_t i = 1; i <= std::min(n, matrix.Size()); ++i) {
    for (const CouplingMatrix::Cell& cell : matrix.RowCells(i)) {
      // References to a module past the name list are dropped, so a kept cell's column has a name.
      if (cell.first <= n) cells.rows[static_cast<size_t>(i - 1)].push_back(cell);
    }
  }
  return cells;
}

int64_t CellCount(const CouplingCells& cells, int64_t i, int64_t j) {
  if (i < 1 || i > static_cast<int64_t>(cells.rows.size())) return 0;
  const auto& row = cells.rows[static_cast<size_t>(i - 1)];
  // The binary search relies on ascending columns, the order RowCells has to deliver: in a row
  // with columns 2, 5 and 9, a search for 6 stops at 9 and gives 0.
  const auto it =
      std::lower_bound(row.begin(), row.end(), j,
                       [](const CouplingMatrix::Cell& c, int64_t k) { return c.first < k; });
  return it != row.end() && it->first == j ? it->second : 0;
}

QColor HeatColour(int64_t count, int64_t largest) {
  if (count <= 0 || largest <= 0) return QColor(Qt::white);
  // On a logarithmic scale, so that one reference still shows beside fifty.
  const double share =
      std::log1p(static_cast<double>(count)) / std::log1p(static_cast<double>(largest));
  // From a pale yellow through orange to a dark red.
  const QColor low(255, 237, 160), high(189, 0, 38);
  // Each channel is interpolated by the share: a count of 1 against a largest of 50 gives log 2 /
  // log 51, about 0.18, hence (243, 195, 138); a linear share would be 0.02.
  auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(mix(low.red(), high.red()), mix(low.green(), high.green()),
                mix(low.blue(), high.blue()));
}

void CouplingMatrixModel::SetCells(CouplingCells cells) {
  beginResetModel();
  cells_ = std::move(cells);
  order_.clear();
  cycle_of_.clear();
  largest_ = 0;
  for (size_t i = 0; i < cells_.modules.size(); ++i) order_.push_back(static_cast<int64_t>(i) + 1);
  for (const auto& row : cells_.rows) {
    for (const CouplingMatrix::Cell& cell : row)
      largest_ = std::max<int64_t>(largest_, cell.second);
  }
  endResetModel();
}

// Indices must lie between 1 and the number of modules: data() and headerData() look names up by
// them unchecked.
void CouplingMatrixModel::SetOrder(std::vector<int64_t> order) {
  beginResetModel();
  order_ = std::move(order);
  endResetModel();
}

void CouplingMatrixModel::SetCycles(std::vector<int> cycle_of) {
  beginResetModel();
  cycle_of_ = std::move(cycle_of);
  endResetModel();
}

int CouplingMatrixModel::CycleOf(int64_t module) const {
  // Module 0 wraps to a huge index and so yields -1, as every module does until SetCycles is
  // called.
  const auto k = static_cast<size_t>(module - 1);
  return k < cycle_of_.size() ? cycle_of_[k] : -1;
}

int CouplingMatrixModel::SectionOf(int64_t module) const {
  const auto it = std::find(order_.begin(), order_.end(), module);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

int64_t CouplingMatrixModel::Count(const QModelIndex& index) const {
  if (!index.isValid()) return 0;
  return CellCount(cells_, ModuleAt(index.row()), ModuleAt(index.column()));
}

int CouplingMatrixModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int CouplingMatrixModel::columnCount(const QModelIndex& parent) const { return rowCount(parent); }

QVariant CouplingMatrixModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int64_t count = Count(index);
  switch (role) {
    case Qt::DisplayRole:
      return count > 0 ? QVariant(QString::number(count)) : QVariant();
    case Qt::ToolTipRole: {
      const QString& from = cells_.modules[static_cast<size_t>(ModuleAt(index.row()) - 1)];
      const QString& to = cells_.modules[static_cast<size_t>(ModuleAt(index.column()) - 1)];
      return QStringLiteral("%1 \u2192 %2: %3").arg(from, to).arg(count);
    }
    case Qt::BackgroundRole:
      if (index.row() == index.column()) return QColor(225, 225, 225);
      return HeatColour(count, largest_);
    case Qt::ForegroundRole:
      // Lightness runs from 0 to 255: the darkest red has about 94 and gets white text, the palest
      // yellow about 207 and gets black.
      return HeatColour(count, largest_).lightness() < 140 ? QColor(Qt::white) : QColor(Qt::black);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case kCycleRole: {
      const int cycle = CycleOf(ModuleAt(index.row()));
      // A diagonal cell compares a module with itself, so it carries the cycle of its module.
      return cycle >= 0 && cycle == CycleOf(ModuleAt(index.column())) ? cycle : -1;
    }
    default:
      return {};
  }
}

QVariant CouplingMatrixModel::headerData(int section, Qt::Orientation, int role) const {
  if (section < 0 || section >= rowCount()) return {};
  const QString& name = cells_.modules[static_cast<size_t>(ModuleAt(section) - 1)];
  if (role == Qt::DisplayRole) return name;
  const int cycle = CycleOf(ModuleAt(section));
  if (role == Qt::ToolTipRole) {
    // Cycles count from 0 in the model and from 1 in the tooltip.
    return cycle < 0 ? name : QStringLiteral("%1 (Zyklus %2)").arg(name).arg(cycle + 1);
  }
  if (role == Qt::FontRole && cycle >= 0) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

}  // namespace qorvex::qt
