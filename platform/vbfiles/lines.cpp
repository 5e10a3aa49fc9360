// Splitting decoded text into physical lines; nothing inside a line changes.
#include "platform/vbfiles/lines.h"

#include "platform/vbfiles/unit_search.h"

namespace qorvex::vbfiles {

std::vector<std::u16string_view> SplitLineViews(std::u16string_view text) {
  // DOS editors ended files with Ctrl-Z; it is not part of the last line.
  while (!text.empty() && text.back() == u'\x1A') text.remove_suffix(1);
  std::vector<std::u16string_view> lines;
  const size_t size = text.size();
  lines.reserve(size / 24 + 1);  // about the lines of typical code, so rarely grown
  size_t start = 0;
  for (;;) {
    const size_t i = FindUnit(text, start, u'\r', u'\n');
    if (i == size) break;
    lines.push_back(text.substr(start, i - start));
    start = i + ((text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ? 2 : 1);
  }
  if (start < size) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  const std::vector<std::u16string_view> views = SplitLineViews(text);
  return std::vector<std::u16string>(views.begin(), views.end());
}

}  // namespace qorvex::vbfiles
