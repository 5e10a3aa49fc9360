// CouplingMatrix: n x n 16-bit cells, both indices 1..n; cell (i, j) counts
// references from code of module i to names declared in module j. Stored
// sparsely by row, since large projects have thousands of modules and few
// pairs that refer to each other.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace qorvex {

class CouplingMatrix {
 public:
  // Re-creates the matrix for n modules, every cell 0.
  void Recreate(int64_t n);
  int64_t Size() const { return n_; }
  // An index outside 1..n is a subscript error.
  int16_t At(int64_t i, int64_t j) const;
  // Adds one to cell (i, j); a 16-bit overflow is an error.
  void Increment(int64_t i, int64_t j);
  // The non-zero cells of row i, ordered by column.
  const std::map<int64_t, int16_t>& RowCells(int64_t i) const;

 private:
  void Check(int64_t i, int64_t j) const;
  int64_t n_ = 0;
  std::vector<std::map<int64_t, int16_t>> rows_;
};

}  // namespace qorvex
