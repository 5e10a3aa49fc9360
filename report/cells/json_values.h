// The json member "values": each row's cells as numbers, beside the texts of
// "rows".
#pragma once

#include <string>
#include <string_view>

#include "platform/controls/list_view.h"
#include "report/text/text_sink.h"

namespace qorvex::cli {

// A numeric column's cell as json: "14" and "18%" a number, "2.3 {0...4}"
// {"mean", "min", "max"}, "3 (+2)" {"public", "private"}; null for an empty
// cell, "???" or any other text.
std::string JsonCellValue(std::u16string_view cell);

// The member "values", preceded by its comma and line end: per row an array
// of its cells, those of numeric (right-aligned) columns by JsonCellValue,
// those of text columns (Modul, Proc) as their strings, into `sink`.
void WriteJsonValuesMember(const ListView& table, TextSink& sink);

}  // namespace qorvex::cli
