// Module AddIn's table routines: columns from a column spec, rows from
// tab-separated text, cells addressed by column title and row key, and the
// header-click sort that orders right-aligned numeric columns numerically.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls/list_view.h"
#include "platform/controls/runtime.h"

namespace qorvex {

// Column spec: comma-separated pairs of a title and a width token ("600R",
// "1000", "*").
void SetupColumns(ListView& table, std::u16string spec);

// Row text: tab-separated fields, the first is the row text.
ListItem& AddRowFromTabs(ListView& table, std::u16string row);

// Sets the cell in column `header` of the first row whose text is `key` and
// whose second column, lower-cased, is `key2` (or any when key2 is "*").
void SetCellByHeader(ListView& table, const std::u16string& key, const std::u16string& key2,
                     const std::u16string& header, const std::u16string& value);

// Sorts on a click on `header` (1-based column index), under the hourglass.
void SortByColumn(ListView& table, int64_t header, Screen& screen);

int16_t MaxOf(int16_t a, int16_t b);

}  // namespace qorvex
