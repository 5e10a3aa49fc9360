// The procedure and module tables as --sort and --top have them printed:
// copies of the run's tables in their new order, or the run's own tables
// where neither applies. The averages table is always the run's own.
#pragma once

#include <memory>
#include <vector>

#include "apps/qorvex/column_limits.h"
#include "apps/qorvex/finding.h"
#include "apps/qorvex/report_options.h"
#include "ui/qorvex_doc.h"

namespace qorvex::cli {

class PrintedTables {
 public:
  PrintedTables(QorvexDoc& doc, const ReportOptions& report);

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
