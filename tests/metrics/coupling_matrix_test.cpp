// A row's cells read at once: direct cells and shared terms summed as the
// cells read one by one sum them, and a row past 16 bits stopped at its
// first such cell.
#include "metrics/coupling_matrix.h"

#include <gtest/gtest.h>

#include <memory>

#include "metrics/counter_overflow.h"

namespace qorvex {
namespace {

std::shared_ptr<const CouplingMatrix::ColumnWeights> Weights(CouplingMatrix::ColumnWeights w) {
  return std::make_shared<const CouplingMatrix::ColumnWeights>(std::move(w));
}

TEST(CouplingMatrixTest, RowCellsEqualTheCellsReadOneByOne) {
  CouplingMatrix matrix;
  matrix.Recreate(6);
  // Row 2: direct cells, two terms overlapping them and each other, and a
  // weight on its own column, which never counts; row 4 is the dense row
  // still being written when it is read, row 5 has a term and no cell.
  matrix.Add(2, 1, 4);
  matrix.Add(2, 2, 1);
  matrix.Add(2, 5, 2);
  matrix.AddTerm(2, Weights({{1, 2}, {2, 7}, {3, 1}, {6, 3}}), 3);
  matrix.AddTerm(2, Weights({{3, 1}, {5, 1}}), 2);
  matrix.AddTerm(4, Weights({{2, 1}, {4, 1}}), 5);
  matrix.Add(4, 6, 1);
  matrix.AddTerm(5, Weights({{1, 1}}), 1);
  for (int64_t i = 1; i <= 6; ++i) {
    std::vector<CouplingMatrix::Cell> expected;
    for (int64_t j = 1; j <= 6; ++j) {
      if (matrix.At(i, j) != 0) expected.emplace_back(j, matrix.At(i, j));
    }
    EXPECT_EQ(matrix.RowCells(i), expected) << "row " << i;
  }
  // Twice: the scratch row is empty again after each read.
  EXPECT_EQ(matrix.RowCells(2), (std::vector<CouplingMatrix::Cell>{
                                    {1, 10}, {2, 1}, {3, 5}, {5, 4}, {6, 9}}));
}

TEST(CouplingMatrixTest, ARowPastSixteenBitsNamesItsFirstCellOverTheLimit) {
  CouplingMatrix matrix;
  matrix.Recreate(4);
  matrix.Add(1, 2, 30000);
  matrix.Add(1, 4, 30000);
  matrix.AddTerm(1, Weights({{2, 1}, {3, 1}, {4, 1}}), 5000);
  try {
    matrix.RowCells(1);
    FAIL() << "no overflow";
  } catch (const CouplingOverflow& overflow) {
    EXPECT_EQ(overflow.from(), 1);
    EXPECT_EQ(overflow.to(), 2);
  }
  // What the failed read summed is gone: another row reads as it is.
  matrix.AddTerm(3, Weights({{2, 1}}), 1);
  EXPECT_EQ(matrix.RowCells(3), (std::vector<CouplingMatrix::Cell>{{2, 1}}));
}

}  // namespace
}  // namespace qorvex
