// The number a result table's cell begins with: "14", "18%" (18), "7 (+2)"
// (7), "2.5 {1...4}" (2.5); none for an empty cell, "???" or other text.
#pragma once

#include <QString>
#include <optional>

namespace qorvex::qt {

std::optional<double> CellNumber(const QString& cell);

}  // namespace qorvex::qt
