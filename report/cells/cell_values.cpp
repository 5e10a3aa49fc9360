// Reading the numbers out of table cells.
#include "report/cells/cell_values.h"

#include <charconv>
#include <string>

namespace qorvex::cli {
namespace {

// Turns the text of a table cell into a shape and up to three number texts, and converts those on
// request. ReadCell drives a CellScanner over the cell from front to back and accepts it only if
// the grammar uses up the whole text. Conversion relies on that check: WholePart and Value() do
// not validate again.
constexpr size_t kMostDigits = 18;  // below 2^63

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads from the front of `text`; each step succeeds or leaves it as it was.
class CellScanner {
 public:
  explicit CellScanner(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }

  bool Skip(std::u16string_view literal) {
    // substr shortens itself at the end of the text, so a literal longer than what is left simply
    // fails to match.
    if (text_.substr(0, literal.size()) != literal) return false;
    text_.remove_prefix(literal.size());
    return true;
  }

  // A number with its "%" after it; the number's text without the "%".
  std::optional<std::u16string_view> Number() {
    // `k` runs ahead while `text_` stays put until the number is complete, which is how a failed
    // read leaves the scanner unchanged.
    size_t k = 0;
    if (k < text_.size() && text_[k] == u'-') ++k;
    const size_t first_digit = k;
    while (k < text_.size() && IsDigit(text_[k])) ++k;
    if (k == first_digit || k - first_digit > kMostDigits) return std::nullopt;
    // The point belongs to the number only if a digit follows. In "0...4" this reads "0" and
    // leaves "...4" for the range's separator.
    if (k + 1 < text_.size() && text_[k] == u'.' && IsDigit(text_[k + 1])) {
      for (k += 2; k < text_.size() && IsDigit(text_[k]);) ++k;
    }
    const std::u16string_view number = text_.substr(0, k);
    if (k < text_.size() && text_[k] == u'%') ++k;
    text_.remove_prefix(k);
    return number;
  }

 private:
  std::u16string_view text_;
};

// The whole part of a number the grammar read.
int64_t WholePart(std::u16string_view number) {
  // number[0] exists because Number() demands at least one digit.
  const bool negative = number[0] == u'-';
  int64_t value = 0;
  for (size_t k = negative ? 1 : 0; k < number.size() && IsDigit(number[k]); ++k)
    value = value * 10 + (number[k] - u'0');
  return negative ? -value : value;
}

}  // namespace

CellValue ReadCell(std::u16string_view cell) {
  // `value` is filled before the shape is certain, so failures return this untouched one instead
  // of a half-read cell.
  CellValue none;
  CellValue value;
  CellScanner scan(cell);
  const std::optional<std::u16string_view> first = scan.Number();
  if (!first) return none;
  value.numbers[0] = *first;
  if (scan.AtEnd()) {
    value.shape = CellValue::Shape::kNumber;
    return value;
  }
  if (scan.Skip(u" {")) {
    const std::optional<std::u16string_view> least = scan.Number();
    if (!least || !scan.Skip(u"...")) return none;
    const std::optional<std::u16string_view> greatest = scan.Number();
    if (!greatest || !scan.Skip(u"}") || !scan.AtEnd()) return none;
    value.shape = CellValue::Shape::kRange;
    value.numbers[1] = *least;
    value.numbers[2] = *greatest;
    return value;
  }
  if (scan.Skip(u" (+")) {
    const std::optional<std::u16string_view> count = scan.Number();
    if (!count || !scan.Skip(u")") || !scan.AtEnd()) return none;
    value.shape = CellValue::Shape::kCounts;
    value.numbers[1] = *count;
    return value;
  }
  return none;
}

std::optional<int64_t> CellValue::Whole() const {
  if (!HasNumber()) return std::nullopt;
  return WholePart(numbers[0]);
}

std::optional<double> CellValue::Value() const {
  if (!HasNumber()) return std::nullopt;
  // from_chars reads char, not char16_t, and expects "." as the point whatever the locale.
  const std::string ascii(numbers[0].begin(), numbers[0].end());  // digits, "-" and "."
  double value = 0;
  std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  return value;
}

std::optional<int64_t> PrivateCount(std::u16string_view cell) {
  const CellValue value = ReadCell(cell);
  // A plain "7" gives none rather than 0; "7 (+2)" gives 2.
  if (value.shape != CellValue::Shape::kCounts) return std::nullopt;
  return WholePart(value.numbers[1]);
}

}  // namespace qorvex::cli
