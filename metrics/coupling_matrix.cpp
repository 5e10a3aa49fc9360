// The module coupling matrix.
#include "metrics/coupling_matrix.h"

#include <stdexcept>

#include "source/checked_int.h"

namespace qorvex {

void CouplingMatrix::Recreate(int64_t n) {
  n_ = n;
  rows_.assign(static_cast<size_t>(n), {});
}

void CouplingMatrix::Check(int64_t i, int64_t j) const {
  if (i < 1 || i > n_ || j < 1 || j > n_) {
    throw std::out_of_range("subscript out of range: CouplingMatrix");
  }
}

int16_t CouplingMatrix::At(int64_t i, int64_t j) const {
  Check(i, j);
  const auto& row = rows_[static_cast<size_t>(i - 1)];
  const auto it = row.find(j);
  return it == row.end() ? int16_t{0} : it->second;
}

void CouplingMatrix::Increment(int64_t i, int64_t j) {
  Check(i, j);
  int16_t& cell = rows_[static_cast<size_t>(i - 1)][j];
  CheckedIncrement(cell, "CouplingMatrix cell");
}

const std::map<int64_t, int16_t>& CouplingMatrix::RowCells(int64_t i) const {
  Check(i, 1);
  return rows_[static_cast<size_t>(i - 1)];
}

}  // namespace qorvex
