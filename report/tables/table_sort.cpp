// Sorting and cutting the tables' rows.
#include "report/tables/table_sort.h"

#include <algorithm>

#include "report/cells/cell_values.h"
#include "report/gating/column_limits.h"
#include "report/text/closest_names.h"
#include "source/lower_case.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// Reads a sort option into a TableSort, works out the row order it asks for, cuts that order and
// copies rows by it. Rows travel as 1-based row numbers: RowOrder pairs each row other than totals
// with a number or text key, sorts the pairs stably and appends the totals, TopRows shortens the
// list, and CopyRows turns it into a new table. The table read from is never changed. Columns a
// limit may name sort by number, the text columns listed here by lower-cased text.
struct TextColumn {
  std::string_view name;  // as --sort names it
  ResultTable table;
  std::u16string_view title;
};

// Unqualified "Proc" is the module table's count, as for limits; the
// procedures' names are "proc.Proc".
constexpr TextColumn kTextColumns[] = {
    {"Modul", kProcedureTable, u"Modul"},
    {"proc.Modul", kProcedureTable, u"Modul"},
    {"proc.Proc", kProcedureTable, u"Proc"},
    {"module.Modul", kModuleTable, u"Modul"},
};

bool SameLetters(std::string_view a, std::string_view b) {
  return EqualsIgnoringCase(FromUtf8(std::string(a)), FromUtf8(std::string(b)));
}

// Offers only the single nearest name, drawn from the limit columns and the text columns together.
// ClosestNames returns nothing for an overlong name, and the message then ends without a
// suggestion.
std::string UnknownColumn(std::string_view name) {
  std::vector<std::u16string> names = LimitColumnNames();
  for (const TextColumn& column : kTextColumns) names.push_back(FromUtf8(std::string(column.name)));
  std::string problem = "no column '" + EchoedValue(name) + "' to sort by";
  const std::vector<size_t> closest = ClosestNames(names, FromUtf8(std::string(name)), 1);
  if (closest.empty()) return problem;
  return problem + " (did you mean " + ToUtf8(names[closest[0]]) + "?)";
}

bool IsTotal(const ListView& table, int64_t row) { return table.Row(row).Cell(1) == kTotalRowName; }

// The rows other than totals, with the key each is sorted by.
template <class Key>
std::vector<std::pair<Key, int64_t>> Keyed(const ListView& table,
                                           Key (*key)(std::u16string_view, const TableSort&),
                                           int64_t column, const TableSort& sort) {
  std::vector<std::pair<Key, int64_t>> keyed;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    // The row number goes along with its key, as sorting moves the pairs and the number is all
    // that leads back to the row.
    if (!IsTotal(table, r)) keyed.emplace_back(key(table.Row(r).Cell(column), sort), r);
  }
  return keyed;
}

// None for a cell without the number asked for; SortNumbers puts such cells last.
std::optional<int64_t> NumberKey(std::u16string_view cell, const TableSort& sort) {
  return sort.private_count ? PrivateCount(cell) : LeadingNumber(cell);
}

std::u16string TextKey(std::u16string_view cell, const TableSort&) { return LowerCase(cell); }

void SortNumbers(std::vector<std::pair<std::optional<int64_t>, int64_t>>& keyed, bool ascending) {
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    // Decided before the direction is looked at, so keys 5, none, 9 become 5, 9, none ascending
    // and 9, 5, none descending. Two cells without a number compare as equal, which keeps the
    // ordering valid and leaves them in table order.
    if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
    return ascending ? *a.first < *b.first : *b.first < *a.first;
  });
}

void SortTexts(std::vector<std::pair<std::u16string, int64_t>>& keyed, bool ascending) {
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    // Descending swaps the operands and does not negate the result: a negated "less" would call
    // equal keys less than each other, which a sort must not be given, and stability would be
    // lost.
    return ascending ? a.first < b.first : b.first < a.first;
  });
}

template <class Key>
std::vector<int64_t> Rows(const std::vector<std::pair<Key, int64_t>>& keyed) {
  std::vector<int64_t> rows;
  rows.reserve(keyed.size());
  for (const auto& entry : keyed) rows.push_back(entry.second);
  return rows;
}

}  // namespace

// On success every field of `sort` is set, so nothing of an earlier value remains; on failure
// `sort` is untouched and only `problem` is written.
bool ReadTableSort(std::string_view text, TableSort& sort, std::string& problem) {
  std::string_view name = text;
  std::optional<bool> ascending;  // none: the column's own direction
  // The last colon splits the text: "LOC:desc" gives the name "LOC" and the direction "desc".
  // Whatever follows it must be a direction, so "LOC:" is refused.
  const size_t colon = text.rfind(':');
  if (colon != std::string_view::npos) {
    const std::string_view direction = text.substr(colon + 1);
    if (!SameLetters(direction, "asc") && !SameLetters(direction, "desc")) {
      problem = "a sort is COLUMN, COLUMN:asc or COLUMN:desc, not '" + EchoedValue(text) + "'";
      return false;
    }
    ascending = SameLetters(direction, "asc");
    name = text.substr(0, colon);
  }
  // Tried before the text columns, so a name found in both lists sorts by number.
  if (const std::optional<ColumnLimit> column = FindLimitColumn(name)) {
    sort.table = column->table;
    sort.title = column->title;
    sort.private_count = column->private_count;
    sort.numeric = true;
    sort.ascending = ascending.value_or(false);  // largest first
    return true;
  }
  for (const TextColumn& column : kTextColumns) {
    if (!SameLetters(column.name, name)) continue;
    sort.table = column.table;
    sort.title = column.title;
    sort.private_count = false;
    sort.numeric = false;
    sort.ascending = ascending.value_or(true);  // A to Z, as names are read
    return true;
  }
  problem = UnknownColumn(name);
  return false;
}

std::vector<int64_t> RowOrder(const ListView& table, const TableSort* sort) {
  // Column 0 means that there is nothing to sort by, and the rows keep the table's order. The
  // branches below may use `sort` unchecked, because a column other than 0 comes only from a sort.
  const int64_t column = sort != nullptr ? table.ColumnTitled(sort->title) : 0;
  std::vector<int64_t> rows;
  if (column == 0) {
    for (int64_t r = 1; r <= table.RowCount(); ++r) {
      if (!IsTotal(table, r)) rows.push_back(r);
    }
  } else if (sort->numeric) {
    auto keyed = Keyed(table, NumberKey, column, *sort);
    SortNumbers(keyed, sort->ascending);
    rows = Rows(keyed);
  } else {
    auto keyed = Keyed(table, TextKey, column, *sort);
    SortTexts(keyed, sort->ascending);
    rows = Rows(keyed);
  }
  // Totals were skipped above in every branch, so here each row enters the list exactly once;
  // PrintedTables relies on this when it notes the places of all rows.
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    if (IsTotal(table, r)) rows.push_back(r);
  }
  return rows;
}

std::vector<int64_t> TopRows(const ListView& table, std::vector<int64_t> order, int64_t top) {
  std::vector<int64_t> kept;
  int64_t others = 0;
  for (const int64_t row : order) {
    const bool total = IsTotal(table, row);
    // Skips and goes on, since the totals stand at the end: order 4, 2, 1, 5 with row 5 a total
    // and a top of 2 keeps 4, 2, 5. A top of 0 keeps the totals alone.
    if (!total && others >= top) continue;
    if (!total) ++others;
    kept.push_back(row);
  }
  return kept;
}

// Columns and rows are appended, so `copy` should come in empty.
void CopyRows(const ListView& table, const std::vector<int64_t>& rows, ListView& copy) {
  for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
    const ColumnHeader& column = table.Column(c);
    copy.AddColumn(column.Text, column.Width, column.Alignment);
  }
  for (const int64_t r : rows) {
    const ListItem& row = table.Row(r);
    ListItem& item = copy.AddRow(std::u16string(row.Cell(1)));
    // The first cell went in with AddRow, and the sub-items are cells 2 and up: a row with 3 of
    // them has cells 2 to 4.
    for (int64_t c = 2; c <= row.SubItemCount() + 1; ++c) item.SetCell(c, row.Cell(c));
    item.SetTag(row.Tag());
  }
}

}  // namespace qorvex::cli
