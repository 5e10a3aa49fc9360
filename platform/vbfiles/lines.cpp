// Splitting decoded text into physical lines; nothing inside a line changes.
#include "platform/vbfiles/lines.h"

#include "source/unit_search.h"

namespace qorvex::vbfiles {

std::vector<PhysicalLine> SplitPhysicalLines(std::u16string_view text) {
  // DOS editors ended files with Ctrl-Z; it is not part of the last line.
  while (!text.empty() && text.back() == u'\x1A') text.remove_suffix(1);
  std::vector<PhysicalLine> lines;
  const size_t size = text.size();
  lines.reserve(size / 24 + 1);  // about the lines of typical code, so rarely grown
  size_t start = 0;
  while (start < size) {
    // A terminator is no blank, so the indentation ends within the line.
    const size_t indent_end = FindUnitOtherThan(text, start, u' ', u'\t');
    const size_t mark = FindUnit(text, indent_end, u'\r', u'\n', u'\'', u'"', u':');
    size_t end = mark;
    if (mark < size && text[mark] != u'\r' && text[mark] != u'\n') {
      end = FindUnit(text, mark + 1, u'\r', u'\n');
    }
    lines.push_back({text.substr(start, end - start), indent_end - start, mark - start});
    if (end == size) break;
    start = end + ((text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') ? 2 : 1);
  }
  return lines;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  for (const PhysicalLine& line : SplitPhysicalLines(text)) lines.emplace_back(line.text);
  return lines;
}

}  // namespace qorvex::vbfiles
