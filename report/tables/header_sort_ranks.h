// Where a header click puts each row, as numbers a page can sort by: the
// tool window pads a right-aligned column's cells with blanks to one length
// and orders the cells code unit by code unit after lower-casing; equal
// cells keep their order. The rank of a row is its cell's place among the
// distinct keys, so sorting rows by rank, stably, orders them as the click.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/controls/list_view.h"

namespace qorvex::cli {

// One rank per row of `table` (row r at r - 1) for column `column` (1-based),
// from 0; rows with equal keys share a rank.
std::vector<int32_t> HeaderSortRanks(const ListView& table, int64_t column);

}  // namespace qorvex::cli
