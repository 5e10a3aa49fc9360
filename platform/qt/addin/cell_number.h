// The number a table model's cell holds, read by the tables' own grammar
// (report/cells): "14", "18%" (18), "7 (+2)" (7), "2.5 {1...4}" (2.5); none
// for an empty cell, "???" or other text. Outer blanks, which a column
// being sorted may hold for a moment, are left out.
#pragma once

#include <QString>
#include <optional>

namespace qorvex::qt {

std::optional<double> CellNumber(const QString& cell);

}  // namespace qorvex::qt
