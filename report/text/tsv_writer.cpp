// Numbers in tab-separated lines.
#include "report/text/tsv_writer.h"

#include <charconv>

namespace qorvex::cli {

// Formats on the stack, where int64_t's longest 20 characters fit, then goes through the text Cell
// for the tab.
void TsvWriter::Cell(int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Cell(std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace qorvex::cli
