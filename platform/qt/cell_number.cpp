/*
 * Finds the end of the leading number by hand and converts just that part, so text after it does
 * not make the conversion fail.
 */
#include "platform/qt/cell_number.h"

namespace qorvex::qt {

std::optional<double> CellNumber(const QString& cell) {
  const QString text = cell.trimmed();
  qsizetype end = 0;
  if (end < text.size() && text[end] == u'-') ++end;
  const qsizetype digits = end;
  while (end < text.size() && text[end].isDigit()) ++end;
  // Without a digit after the optional minus there is no number: "-" and ".5" give none.
  if (end == digits) return std::nullopt;
  // The point counts only with a digit behind it: "7." ends after the 7, "2.5 {" after the 5.
  if (end + 1 < text.size() && text[end] == u'.' && text[end + 1].isDigit()) {
    end += 2;
    while (end < text.size() && text[end].isDigit()) ++end;
  }
  bool ok = false;
  const double value = text.left(end).toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace qorvex::qt
