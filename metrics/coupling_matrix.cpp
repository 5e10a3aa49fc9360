// The module coupling matrix.
#include "metrics/coupling_matrix.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "source/checked_int.h"

namespace qorvex {

void CouplingMatrix::Recreate(int64_t n) {
  n_ = n;
  rows_.assign(static_cast<size_t>(n), {});
  active_ = 0;
  dense_.assign(static_cast<size_t>(n), 0);
  touched_.clear();
}

void CouplingMatrix::Check(int64_t i, int64_t j) const {
  if (i < 1 || i > n_ || j < 1 || j > n_) {
    throw std::out_of_range("subscript out of range: CouplingMatrix");
  }
}

std::vector<CouplingMatrix::Cell> CouplingMatrix::ActiveCells() const {
  std::vector<int64_t> columns = touched_;
  std::sort(columns.begin(), columns.end());
  std::vector<Cell> cells;
  cells.reserve(columns.size());
  for (const int64_t j : columns) {
    const int16_t value = dense_[static_cast<size_t>(j - 1)];
    if (value != 0) cells.emplace_back(j, value);
  }
  return cells;
}

// Stores the dense row back and makes row i the dense one.
void CouplingMatrix::Activate(int64_t i) {
  if (active_ != 0) {
    rows_[static_cast<size_t>(active_ - 1)] = ActiveCells();
    for (const int64_t j : touched_) dense_[static_cast<size_t>(j - 1)] = 0;
    touched_.clear();
  }
  active_ = i;
  for (const auto& [j, value] : rows_[static_cast<size_t>(i - 1)]) {
    dense_[static_cast<size_t>(j - 1)] = value;
    touched_.push_back(j);
  }
}

int16_t CouplingMatrix::At(int64_t i, int64_t j) const {
  Check(i, j);
  if (i == active_) return dense_[static_cast<size_t>(j - 1)];
  const auto& row = rows_[static_cast<size_t>(i - 1)];
  const auto it =
      std::lower_bound(row.begin(), row.end(), Cell{j, std::numeric_limits<int16_t>::min()});
  return it != row.end() && it->first == j ? it->second : int16_t{0};
}

void CouplingMatrix::Increment(int64_t i, int64_t j) {
  Check(i, j);
  if (i != active_) Activate(i);
  int16_t& cell = dense_[static_cast<size_t>(j - 1)];
  if (cell == 0) touched_.push_back(j);
  CheckedIncrement(cell, "CouplingMatrix cell");
}

void CouplingMatrix::Add(int64_t i, int64_t j, int64_t amount) {
  Check(i, j);
  if (amount == 0) return;
  if (i != active_) Activate(i);
  int16_t& cell = dense_[static_cast<size_t>(j - 1)];
  if (cell == 0) touched_.push_back(j);
  cell = CheckedCast<int16_t>(cell + amount, "CouplingMatrix cell");
}

std::vector<CouplingMatrix::Cell> CouplingMatrix::RowCells(int64_t i) const {
  Check(i, 1);
  return i == active_ ? ActiveCells() : rows_[static_cast<size_t>(i - 1)];
}

}  // namespace qorvex
