// Sorting and cutting the tables to print.
#include "report/tables/printed_tables.h"

#include <algorithm>

namespace qorvex::cli {

// Builds the procedure and module tables in their printed order and puts findings in the same
// order. The constructor does all the work: for a table that is sorted or cut it takes the row
// order, notes each row's place when there is a sort, cuts to the top rows and copies the rest.
// Table then hands out that copy or, without one, the document's own table, and OrderFindings
// reads the noted places. The document is held by reference and has to outlive the object.
const TableSort* TableShape::SortOf(ResultTable table) const {
  for (const TableSort& sort : sorts) {
    if (sort.table == table) return &sort;
  }
  return nullptr;
}

bool TableShape::Reorders(ResultTable table) const {
  return (table == kProcedureTable || table == kModuleTable) &&
         (top.has_value() || SortOf(table) != nullptr);
}

PrintedTables::PrintedTables(QorvexDoc& doc, const TableShape& shape) : doc_(doc) {
  for (const ResultTable table : {kProcedureTable, kModuleTable}) {
    if (!shape.Reorders(table)) continue;
    const ListView& run = doc.ListViewResult(table);
    const TableSort* const sort = shape.SortOf(table);
    std::vector<int64_t> order = RowOrder(run, sort);
    if (sort != nullptr) {
      // Indexed by 1-based row, so slot 0 stays unused: an order of 3, 1, 2 gives places[3] = 0,
      // places[1] = 1 and places[2] = 2.
      std::vector<int64_t>& places = places_[table];
      places.assign(static_cast<size_t>(run.RowCount()) + 1, 0);
      for (size_t k = 0; k < order.size(); ++k)
        places[static_cast<size_t>(order[k])] = static_cast<int64_t>(k);
    }
    // Cut only after the places are noted, so that a finding on a row left out still has its
    // place.
    if (shape.top) order = TopRows(run, std::move(order), *shape.top);
    copies_[table] = std::make_unique<ListView>();
    CopyRows(run, order, *copies_[table]);
  }
}

const ListView& PrintedTables::Table(ResultTable table) const {
  return copies_[table] ? *copies_[table] : doc_.ListViewResult(table);
}

void PrintedTables::OrderFindings(std::vector<Finding>& findings,
                                  const std::vector<ColumnLimit>& limits) const {
  // With a top count but no sort no places are noted, and the findings stay as they came.
  if (places_[kProcedureTable].empty() && places_[kModuleTable].empty()) return;
  // The findings come grouped by limit; each group is sorted on its own.
  auto begin = findings.begin();
  while (begin != findings.end()) {
    const auto end = std::find_if(begin, findings.end(),
                                  [&](const Finding& f) { return f.rule != begin->rule; });
    ResultTable table = kProcedureTable;
    for (const ColumnLimit& limit : limits) {
      if (limit.name == begin->rule) table = limit.table;
    }
    const std::vector<int64_t>& places = places_[table];
    if (!places.empty()) {
      // A finding's row indexes the places directly, so it must be a row of this table; findings
      // on the same row keep their order.
      std::stable_sort(begin, end, [&](const Finding& a, const Finding& b) {
        return places[static_cast<size_t>(a.row)] < places[static_cast<size_t>(b.row)];
      });
    }
    begin = end;
  }
}

}  // namespace qorvex::cli
