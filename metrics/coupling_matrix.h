// CouplingMatrix: n x n 16-bit cells, both indices 1..n; cell (i, j) counts
// references from code of module i to names declared in module j.
//
// A row holds its cells in two parts. Direct cells are counted one by one
// (the row being written is held densely, so each increment costs a constant
// time; finished rows are stored sparsely). Terms add one count to every
// column of a shared weight list: all calls of a name declared in hundreds of
// modules are one term instead of hundreds of cells, which keeps large
// projects linear in time and memory.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qorvex {

class CouplingMatrix {
 public:
  using Cell = std::pair<int64_t, int16_t>;  // column, value
  // Columns (ascending) with their weights.
  using ColumnWeights = std::vector<std::pair<int16_t, int32_t>>;

  // Re-creates the matrix for n modules, every cell 0.
  void Recreate(int64_t n);
  int64_t Size() const { return n_; }
  // An index outside 1..n is a subscript error.
  int16_t At(int64_t i, int64_t j) const;
  // Adds one to cell (i, j); past 16 bits it raises CouplingOverflow.
  void Increment(int64_t i, int64_t j);
  // Adds `amount` (not negative) to cell (i, j), as that many increments.
  void Add(int64_t i, int64_t j, int64_t amount);
  // Adds count x weight to every cell (i, column) of `weights` but (i, i).
  // The caller makes sure that no cell can exceed 16 bits; reading a cell
  // that does is an overflow error.
  void AddTerm(int64_t i, std::shared_ptr<const ColumnWeights> weights, int64_t count);
  // Turns the terms of row i into direct cells, checking every one.
  void MaterialiseTerms(int64_t i);
  // Moves row i of `from`, a matrix of the same size, into this one, whose
  // row i is empty: a row is written by the code of its own module alone, so
  // modules measured on other threads each bring their finished row.
  void TakeRow(int64_t i, CouplingMatrix& from);
  // The non-zero cells of row i, ordered by column.
  std::vector<Cell> RowCells(int64_t i) const;
  // What ForEachNonZeroColumn marks the columns it has seen with: threads
  // that visit rows at once each bring their own.
  struct ColumnMarks {
    std::vector<int64_t> stamp;
    int64_t value = 0;
  };
  // Calls f(column) for each non-zero cell of row i, in no particular order.
  template <typename F>
  void ForEachNonZeroColumn(int64_t i, F f) const {
    ForEachNonZeroColumn(i, marks_, f);
  }
  template <typename F>
  void ForEachNonZeroColumn(int64_t i, ColumnMarks& marks, F f) const;

 private:
  struct Term {
    std::shared_ptr<const ColumnWeights> weights;
    int64_t count;
  };
  void Check(int64_t i, int64_t j) const;
  void Activate(int64_t i);
  void StoreActive();  // the dense row back into its sparse place
  std::vector<Cell> ActiveCells() const;
  const std::vector<Cell>& StoredDirect(int64_t i) const {
    return direct_[static_cast<size_t>(i - 1)];
  }

  int64_t n_ = 0;
  std::vector<std::vector<Cell>> direct_;  // per row, sorted by column, no zero cells
  std::vector<std::vector<Term>> terms_;   // per row
  int64_t active_ = 0;                     // the dense row, 0 for none
  std::vector<int16_t> dense_;             // its direct cells, index j - 1
  std::vector<int64_t> touched_;           // its columns that may be non-zero
  mutable ColumnMarks marks_;              // scratch of ForEachNonZeroColumn
  mutable std::vector<int64_t> sums_;      // scratch of RowCells, all 0 between calls
};

template <typename F>
void CouplingMatrix::ForEachNonZeroColumn(int64_t i, ColumnMarks& marks, F f) const {
  Check(i, 1);
  if (marks.stamp.size() != static_cast<size_t>(n_)) {
    marks = {std::vector<int64_t>(static_cast<size_t>(n_), 0), 0};
  }
  const int64_t stamp = ++marks.value;
  auto visit = [&](int64_t j) {
    int64_t& seen = marks.stamp[static_cast<size_t>(j - 1)];
    if (seen == stamp) return;
    seen = stamp;
    f(j);
  };
  if (i == active_) {
    for (const int64_t j : touched_) {
      if (dense_[static_cast<size_t>(j - 1)] != 0) visit(j);
    }
  } else {
    for (const Cell& cell : StoredDirect(i)) visit(cell.first);
  }
  for (const Term& term : terms_[static_cast<size_t>(i - 1)]) {
    if (term.count == 0) continue;
    for (const auto& [j, weight] : *term.weights) {
      if (j != i && weight != 0) visit(j);
    }
  }
}

}  // namespace qorvex
