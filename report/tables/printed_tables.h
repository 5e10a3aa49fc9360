// The procedure and module tables as --sort and --top have them printed:
// copies of the run's tables in their new order, or the run's own tables
// where neither applies. The averages table is always the run's own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "report/gating/column_limits.h"
#include "report/gating/finding.h"
#include "report/tables/table_sort.h"
#include "ui/qorvex_doc.h"

namespace qorvex::cli {

// The order and length the procedure and module tables are printed in.
struct TableShape {
  std::vector<TableSort> sorts;  // one per table at most: a later one replaces
  std::optional<int64_t> top;

  // The sort of that table; none when it is printed in the run's order.
  const TableSort* SortOf(ResultTable table) const;
  // Whether the table is printed otherwise than the run left it.
  bool Reorders(ResultTable table) const;
};

class PrintedTables {
 public:
  PrintedTables(QorvexDoc& doc, const TableShape& shape);

  const ListView& Table(ResultTable table) const;

  // Orders the findings of each limit as their rows are printed (all rows,
  // --top shortens no list of findings).
  void OrderFindings(std::vector<Finding>& findings, const std::vector<ColumnLimit>& limits) const;

 private:
  QorvexDoc& doc_;
  // Per table, the place of each row (1-based) in the sorted order, all
  // rows counted; empty for a table in the run's order.
  std::vector<int64_t> places_[kResultTableCount + 1];
  std::unique_ptr<ListView> copies_[kResultTableCount + 1];
};

}  // namespace qorvex::cli
