// Reading the cells' numbers back out of their texts for json.
#include "report/cells/json_values.h"

#include <optional>

#include "report/text/json_text.h"

namespace qorvex::cli {
namespace {

// Reads from the front of `text`; each step succeeds or leaves it as it was.
class CellScanner {
 public:
  explicit CellScanner(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }

  bool Skip(std::u16string_view literal) {
    if (text_.substr(0, literal.size()) != literal) return false;
    text_.remove_prefix(literal.size());
    return true;
  }

  // A decimal number, "-12" or "2.3", with an optional "%" after it; its
  // text as json writes it.
  std::optional<std::string> Number() {
    std::string digits;
    size_t k = 0;
    if (k < text_.size() && text_[k] == u'-') digits += text_[k++];
    const size_t first_digit = k;
    while (k < text_.size() && IsDigit(text_[k])) digits += static_cast<char>(text_[k++]);
    if (k == first_digit) return std::nullopt;
    if (k + 1 < text_.size() && text_[k] == u'.' && IsDigit(text_[k + 1])) {
      digits += text_[k++];
      while (k < text_.size() && IsDigit(text_[k])) digits += static_cast<char>(text_[k++]);
    }
    if (k < text_.size() && text_[k] == u'%') ++k;
    text_.remove_prefix(k);
    return digits;
  }

 private:
  static bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

  std::u16string_view text_;
};

}  // namespace

std::string JsonCellValue(std::u16string_view cell) {
  CellScanner scan(cell);
  const std::optional<std::string> number = scan.Number();
  if (!number) return "null";
  if (scan.AtEnd()) return *number;
  if (scan.Skip(u" {")) {
    const std::optional<std::string> min = scan.Number();
    if (!min || !scan.Skip(u"...")) return "null";
    const std::optional<std::string> max = scan.Number();
    if (!max || !scan.Skip(u"}") || !scan.AtEnd()) return "null";
    return "{\"mean\": " + *number + ", \"min\": " + *min + ", \"max\": " + *max + "}";
  }
  if (scan.Skip(u" (+")) {
    const std::optional<std::string> count = scan.Number();
    if (!count || !scan.Skip(u")") || !scan.AtEnd()) return "null";
    return "{\"public\": " + *number + ", \"private\": " + *count + "}";
  }
  return "null";
}

std::string JsonValuesMember(const ListView& table) {
  std::string out = ",\n      \"values\": [";
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    out += r == 1 ? "\n        [" : ",\n        [";
    const ListItem& row = table.Row(r);
    for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
      if (c > 1) out += ", ";
      const std::u16string_view cell = row.Cell(c);
      out += table.Column(c).Alignment == kAlignRight ? JsonCellValue(cell)
                                                      : JsonString(std::u16string(cell));
    }
    out += "]";
  }
  return out + (table.RowCount() > 0 ? "\n      ]" : "]");
}

}  // namespace qorvex::cli
