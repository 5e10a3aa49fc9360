// Reading the numbers out of table cells.
#include "report/cells/cell_values.h"

namespace qorvex::cli {
namespace {

// The digits at the start of `text`, as a number; none when there are none.
std::optional<int64_t> Digits(std::u16string_view text) {
  int64_t value = 0;
  size_t k = 0;
  for (; k < text.size() && text[k] >= u'0' && text[k] <= u'9'; ++k) {
    value = value * 10 + (text[k] - u'0');
  }
  if (k == 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> LeadingNumber(std::u16string_view cell) {
  if (!cell.empty() && cell[0] == u'-') {
    const std::optional<int64_t> magnitude = Digits(cell.substr(1));
    if (!magnitude) return std::nullopt;
    return -*magnitude;
  }
  return Digits(cell);
}

std::optional<int64_t> PrivateCount(std::u16string_view cell) {
  const size_t open = cell.find(u"(+");
  if (open == std::u16string_view::npos) return std::nullopt;
  return Digits(cell.substr(open + 2));
}

}  // namespace qorvex::cli
