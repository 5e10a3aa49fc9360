// CouplingMatrix: n x n 16-bit cells, both indices 1..n; cell (i, j) counts
// references from code of module i to names declared in module j. Large
// projects have thousands of modules and few pairs that refer to each other,
// so rows are stored sparsely; the row being written (the module being
// measured) is held densely, so that each increment costs a constant time.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qorvex {

class CouplingMatrix {
 public:
  using Cell = std::pair<int64_t, int16_t>;  // column, value

  // Re-creates the matrix for n modules, every cell 0.
  void Recreate(int64_t n);
  int64_t Size() const { return n_; }
  // An index outside 1..n is a subscript error.
  int16_t At(int64_t i, int64_t j) const;
  // Adds one to cell (i, j); a 16-bit overflow is an error.
  void Increment(int64_t i, int64_t j);
  // Adds `amount` (not negative) to cell (i, j), as that many increments.
  void Add(int64_t i, int64_t j, int64_t amount);
  // The non-zero cells of row i, ordered by column.
  std::vector<Cell> RowCells(int64_t i) const;

 private:
  void Check(int64_t i, int64_t j) const;
  void Activate(int64_t i);
  std::vector<Cell> ActiveCells() const;

  int64_t n_ = 0;
  std::vector<std::vector<Cell>> rows_;  // sorted by column, no zero cells
  int64_t active_ = 0;                   // the dense row, 0 for none
  std::vector<int16_t> dense_;           // its cells, index j - 1
  std::vector<int64_t> touched_;         // its columns that may be non-zero
};

}  // namespace qorvex
