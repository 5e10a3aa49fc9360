// The module coupling matrix.
#include "metrics/coupling_matrix.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "metrics/counter_overflow.h"

namespace qorvex {

// Holds each row as sorted non-zero cells plus terms, which are shared column weights times a
// count, not yet multiplied out. One row at a time is spread into a dense array for fast adding;
// touching another row stores it back first. Reads add the cells and the terms, leaving terms out
// of the diagonal, and throw when a sum exceeds 16 bits. Rows and columns count from 1, so active_
// 0 means that no row is dense, and a matrix must be sized here before use.
void CouplingMatrix::Recreate(int64_t n) {
  n_ = n;
  direct_.assign(static_cast<size_t>(n), {});
  terms_.assign(static_cast<size_t>(n), {});
  active_ = 0;
  dense_.assign(static_cast<size_t>(n), 0);
  touched_.clear();
  marks_ = {std::vector<int64_t>(static_cast<size_t>(n), 0), 0};
}

void CouplingMatrix::Check(int64_t i, int64_t j) const {
  if (i < 1 || i > n_ || j < 1 || j > n_) {
    throw std::out_of_range("subscript out of range: CouplingMatrix");
  }
}

std::vector<CouplingMatrix::Cell> CouplingMatrix::ActiveCells() const {
  std::vector<int64_t> columns = touched_;
  // Columns were noted in the order they were first touched; the binary search in At needs them
  // ascending.
  std::sort(columns.begin(), columns.end());
  std::vector<Cell> cells;
  cells.reserve(columns.size());
  for (const int64_t j : columns) {
    const int16_t value = dense_[static_cast<size_t>(j - 1)];
    // Add lists a column before its overflow test, so a refused first amount leaves a listed zero.
    if (value != 0) cells.emplace_back(j, value);
  }
  return cells;
}

void CouplingMatrix::StoreActive() {
  if (active_ == 0) return;
  direct_[static_cast<size_t>(active_ - 1)] = ActiveCells();
  // Clears just the touched cells, not all n, and leaves the dense array all zero for the next
  // row.
  for (const int64_t j : touched_) dense_[static_cast<size_t>(j - 1)] = 0;
  touched_.clear();
  active_ = 0;
}

// Stores the dense row back and makes row i the dense one.
void CouplingMatrix::Activate(int64_t i) {
  StoreActive();
  active_ = i;
  // The stored copy stays behind and goes stale as the dense row grows, so readers must test
  // active_ first.
  for (const auto& [j, value] : direct_[static_cast<size_t>(i - 1)]) {
    dense_[static_cast<size_t>(j - 1)] = value;
    touched_.push_back(j);
  }
}

int16_t CouplingMatrix::At(int64_t i, int64_t j) const {
  Check(i, j);
  int64_t value = 0;
  if (i == active_) {
    value = dense_[static_cast<size_t>(j - 1)];
  } else {
    const auto& row = StoredDirect(i);
    // Pairs compare by column, then value; the lowest value makes the search land on column j
    // whatever its count.
    const auto it =
        std::lower_bound(row.begin(), row.end(), Cell{j, std::numeric_limits<int16_t>::min()});
    if (it != row.end() && it->first == j) value = it->second;
  }
  if (i != j) {
    for (const Term& term : terms_[static_cast<size_t>(i - 1)]) {
      const auto& w = *term.weights;
      const auto it =
          std::lower_bound(w.begin(), w.end(), std::pair<int16_t, int32_t>{j, 0},
                           [](const auto& a, const auto& b) { return a.first < b.first; });
      // Summed in 64 bits: a cell of 3 and a term of count 2 with weight 4 give 11.
      if (it != w.end() && it->first == j) value += term.count * it->second;
    }
  }
  if (value > kCounterLimit) throw CouplingOverflow(i, j);
  return static_cast<int16_t>(value);
}

void CouplingMatrix::Increment(int64_t i, int64_t j) { Add(i, j, 1); }

void CouplingMatrix::Add(int64_t i, int64_t j, int64_t amount) {
  Check(i, j);
  if (amount == 0) return;
  if (i != active_) Activate(i);
  int16_t& cell = dense_[static_cast<size_t>(j - 1)];
  if (cell == 0) touched_.push_back(j);
  // Tested before the store, so a cell at 32767 keeps its value when one more is refused.
  if (cell + amount > kCounterLimit) throw CouplingOverflow(i, j);
  cell = static_cast<int16_t>(cell + amount);
}

void CouplingMatrix::AddTerm(int64_t i, std::shared_ptr<const ColumnWeights> weights,
                             int64_t count) {
  // Column 1 exists whenever a row does, so this tests the row alone.
  Check(i, 1);
  if (count == 0 || weights == nullptr || weights->empty()) return;
  terms_[static_cast<size_t>(i - 1)].push_back({std::move(weights), count});
}

void CouplingMatrix::MaterialiseTerms(int64_t i) {
  Check(i, 1);
  std::vector<Term> terms;
  // Taken out first, so that amounts moved into the direct cells are not counted again as terms.
  terms.swap(terms_[static_cast<size_t>(i - 1)]);
  for (const Term& term : terms) {
    for (const auto& [j, weight] : *term.weights) {
      if (j != i) Add(i, j, term.count * weight);
    }
  }
}

void CouplingMatrix::TakeRow(int64_t i, CouplingMatrix& from) {
  Check(i, 1);
  from.Check(i, 1);
  if (from.n_ != n_) throw std::out_of_range("subscript out of range: CouplingMatrix");
  if (from.active_ == i) from.StoreActive();
  // Without this, a later StoreActive would overwrite the row taken over with this matrix's old
  // counts.
  if (active_ == i) StoreActive();
  // Replaces the row here, adding nothing to what it held.
  direct_[static_cast<size_t>(i - 1)] = std::move(from.direct_[static_cast<size_t>(i - 1)]);
  terms_[static_cast<size_t>(i - 1)] = std::move(from.terms_[static_cast<size_t>(i - 1)]);
  from.direct_[static_cast<size_t>(i - 1)].clear();
  from.terms_[static_cast<size_t>(i - 1)].clear();
}

// Writes the shared scratch row sums_ although const, so two threads must not call it on one
// matrix at once.
std::vector<CouplingMatrix::Cell> CouplingMatrix::RowCells(int64_t i) const {
  Check(i, 1);
  std::vector<Cell> cells = i == active_ ? ActiveCells() : StoredDirect(i);
  if (terms_[static_cast<size_t>(i - 1)].empty()) return cells;
  std::vector<int64_t> columns;
  ForEachNonZeroColumn(i, [&](int64_t j) { columns.push_back(j); });
  std::sort(columns.begin(), columns.end());
  // The row summed once into a dense scratch row: At per column would search
  // every term's weights again for each of them.
  if (sums_.size() != static_cast<size_t>(n_)) sums_.assign(static_cast<size_t>(n_), 0);
  for (const auto& [j, value] : cells) sums_[static_cast<size_t>(j - 1)] = value;
  for (const Term& term : terms_[static_cast<size_t>(i - 1)]) {
    for (const auto& [j, weight] : *term.weights) {
      if (j != i) sums_[static_cast<size_t>(j - 1)] += term.count * weight;
    }
  }
  cells.clear();
  cells.reserve(columns.size());
  // In column order, as At would have read them: an overflow names the
  // first cell past 16 bits.
  int64_t overflow = 0;
  for (const int64_t j : columns) {
    int64_t& sum = sums_[static_cast<size_t>(j - 1)];
    if (sum > kCounterLimit && overflow == 0) overflow = j;
    cells.emplace_back(j, static_cast<int16_t>(sum));
    sum = 0;
  }
  // Thrown after the loop, so that every listed sum is back to zero for the next call; the
  // truncated cells are discarded.
  if (overflow != 0) throw CouplingOverflow(i, overflow);
  return cells;
}

}  // namespace qorvex
