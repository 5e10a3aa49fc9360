/*
 * Trims a cell's text and has the report's cell reader parse it.
 */
#include "platform/qt/addin/cell_number.h"

#include <string_view>

#include "report/cells/cell_values.h"

namespace qorvex::qt {

std::optional<double> CellNumber(const QString& cell) {
  // Kept in a local: the view below points into its buffer.
  const QString text = cell.trimmed();
  return cli::ReadCell(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<size_t>(text.size())))
      .Value();
}

}  // namespace qorvex::qt
