// Splitting decoded text into physical lines; nothing inside a line changes.
#include "platform/vbfiles/lines.h"

namespace qorvex::vbfiles {

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  // DOS editors ended files with Ctrl-Z; it is not part of the last line.
  while (!text.empty() && text.back() == u'\x1A') text.remove_suffix(1);
  std::vector<std::u16string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.emplace_back(text.substr(start, i - start));
      i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace qorvex::vbfiles
