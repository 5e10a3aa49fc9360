// Module AddIn's table routines: building columns from a column spec, adding
// tab-separated rows, setting a cell by column title and row key, and the
// header-click sort, which pads right-aligned columns with leading blanks so
// that the list view's text sort agrees with numeric order.
#include "grid/grid_operations.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include "source/checked_int.h"
#include "source/lower_case.h"
#include "source/text_primitives.h"
#include "source/unit_search.h"

namespace qorvex {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The decimal number at the start of a width token: "600R" is 600, "600.7"
// is 600.7, "R" or "" is 0.
double WidthValue(std::u16string_view token) {
  size_t end = 0;
  while (end < token.size() && IsDigit(token[end])) ++end;
  if (end + 1 < token.size() && token[end] == u'.' && IsDigit(token[end + 1])) {
    for (end += 1; end < token.size() && IsDigit(token[end]); ++end) {
    }
  }
  const std::string number(token.begin(), token.begin() + static_cast<ptrdiff_t>(end));  // ASCII
  double value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
      std::errc::result_out_of_range) {
    throw OverflowError("column width");
  }
  return value;
}

bool EndsWithR(std::u16string_view token) {
  return !token.empty() && (token.back() == u'R' || token.back() == u'r');
}

// Runs one step of the sort-state reset; a control that refuses it is ignored.
template <class Step>
void IgnoringErrors(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

void SetupColumns(ListView& table, std::u16string spec) {
  if (table.Sorted()) {
    IgnoringErrors([&] { table.SetSortKey(0); });
    IgnoringErrors([&] { table.SetSortOrder(0); });
  }
  IgnoringErrors([&] { table.SetSorted(false); });
  IgnoringErrors([&] { table.SetSortOrder(0); });

  table.ClearColumns();
  int32_t given = 0;  // width given away to the fixed columns so far
  while (!spec.empty()) {
    const std::u16string title = CutToken(spec, u",");
    const std::u16string w = CutToken(spec, u",");
    if (w == u"*") {
      // What is left, fractions included; a "*" column is left-aligned.
      const double rest = table.Width() - 375.0 - given;
      table.AddColumn(title, rest < 0 ? 1000.0 : rest, kAlignLeft);
      continue;
    }
    const double width = WidthValue(w);
    // Rounded to the nearest twip, halves to the even one, as a Long takes it.
    given = CheckedCast<int32_t>(std::nearbyint(given + width + 290.0), "column widths");
    table.AddColumn(title, width, EndsWithR(w) ? kAlignRight : kAlignLeft);
  }
  table.SetView(kListViewReport);
  table.ClearRows();
  table.SetFullRowSelect(true);
  table.Refresh();
}

ListItem& AddRowFromTabs(ListView& table, std::u16string row) {
  // Cut at each tab in turn, as CutToken does, without copying the rest.
  std::u16string_view rest = row;
  auto cut = [&rest] {
    const size_t tab = FindUnit(rest, 0, u'\t');
    const std::u16string_view token = rest.substr(0, tab);
    rest = tab == rest.size() ? std::u16string_view{} : rest.substr(tab + 1);
    return token;
  };
  // The row's cells are kept one after another: room for all of them.
  std::u16string text;
  text.reserve(row.size());
  text = cut();
  ListItem& item = table.AddRow(std::move(text));
  int16_t k = 1;
  while (!rest.empty()) {
    item.SetSubItem(k, cut());
    k = CheckedAdd<int16_t>(k, 1, "sub-item index");
  }
  return item;
}

void SetCellByHeader(ListView& table, const std::u16string& key, const std::u16string& key2,
                     const std::u16string& header, const std::u16string& value) {
  const int64_t column = table.ColumnTitled(header);
  if (column == 0) return;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    ListItem& item = table.Row(r);
    if (item.Text() == key && (key2 == u"*" || LowerCase(item.SubItem(1)) == key2)) {
      // Column 1 has no sub-item: addressing it is refused by the control.
      item.SetSubItem(column - 1, value);
      return;
    }
  }
}

void SortByColumn(ListView& table, int64_t header, Screen& screen) {
  screen.SetMousePointer(kMousePointerHourglass);
  const ColumnHeader clicked = table.Column(header);
  const int16_t key = CheckedCast<int16_t>(clicked.Index - 1, "sort key");
  if (table.SortKey() == key && table.Sorted()) {
    table.SetSortOrder(1 - table.SortOrder());
  } else {
    table.SetSortKey(key);
    table.SetSortOrder(0);
  }

  const int64_t column = clicked.Index;
  const bool right = clicked.Alignment == kAlignRight;
  const int32_t rows = CheckedCast<int32_t>(table.RowCount(), "row count");
  if (right) {
    int16_t longest = 0;
    for (int32_t r = 1; r <= rows; ++r) {
      const auto length = static_cast<int64_t>(table.Row(r).Cell(column).size());
      longest = MaxOf(longest, CheckedCast<int16_t>(length, "cell length"));
    }
    for (int32_t r = 1; r <= rows; ++r) {
      ListItem& item = table.Row(r);
      const std::u16string_view text = item.Cell(column);
      const size_t pad = static_cast<size_t>(longest) - text.size();
      std::u16string padded(pad, u' ');
      padded += text;
      item.SetCell(column, padded);
    }
  }
  table.SetSorted(true);
  if (right) {
    for (int32_t r = 1; r <= rows; ++r) {
      ListItem& item = table.Row(r);
      item.SetCell(column, TrimBlanks(item.Cell(column)));
    }
  }
  screen.SetMousePointer(kMousePointerDefault);
}

int16_t MaxOf(int16_t a, int16_t b) { return a > b ? a : b; }

}  // namespace qorvex
