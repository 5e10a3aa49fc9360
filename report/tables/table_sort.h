// --sort and --top: the order in which the procedure and module tables are
// printed, and how many of their rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/result_tables.h"
#include "platform/controls/list_view.h"

namespace qorvex::cli {

struct TableSort {
  ResultTable table = kProcedureTable;  // kProcedureTable or kModuleTable
  std::u16string title;                 // the column's title in that table
  bool private_count = false;           // the "(+n)" count of the cell
  bool numeric = true;                  // by number; false: by text (Modul, Proc)
  bool ascending = false;
};

// Reads "COLUMN", "COLUMN:asc" or "COLUMN:desc": a column a limit may name,
// or a text column (Modul, proc.Proc, module.Modul). False, with the reason
// and the nearest names in `problem`, for any other.
bool ReadTableSort(std::string_view text, TableSort& sort, std::string& problem);

// The rows of `table` (1-based) in the order they are printed: by `sort`
// when given, stably, cells without a number last in either direction;
// totals rows after all others.
std::vector<int64_t> RowOrder(const ListView& table, const TableSort* sort);

// `order` with no more than `top` rows besides the totals rows.
std::vector<int64_t> TopRows(const ListView& table, std::vector<int64_t> order, int64_t top);

// A list view with the columns of `table` and its rows `rows` in that order,
// their tags included.
void CopyRows(const ListView& table, const std::vector<int64_t>& rows, ListView& copy);

}  // namespace qorvex::cli
