// File lines of code lines kept as runs: jumps where lines were hidden, and
// lines the map has no file line for.
#include "source/file_line_map.h"

#include <gtest/gtest.h>

namespace qorvex {
namespace {

TEST(FileLineMapTest, RunsAndTheJumpsBetweenThem) {
  FileLineMap map;
  for (const int64_t file_line : {5, 6, 7, 10, 11, 20, 21}) map.push_back(file_line);
  EXPECT_EQ(map.size(), 7);
  const int64_t expected[] = {5, 6, 7, 10, 11, 20, 21};
  for (int64_t line = 1; line <= 7; ++line) EXPECT_EQ(map.Of(line), expected[line - 1]) << line;
  EXPECT_EQ(map.Of(0), 0);
  EXPECT_EQ(map.Of(8), 0);
  EXPECT_EQ(FileLineMap().Of(1), 0);
}

}  // namespace
}  // namespace qorvex
