// The text scanning primitives, following the add-in's algorithms step by step.
#include "source/text_primitives.h"

#include "source/unit_search.h"

namespace qorvex {

TextPos InStr(TextPos start, std::u16string_view text, std::u16string_view search) {
  if (search.empty() || start < 1 || start > static_cast<TextPos>(text.size())) return 0;
  // Block-wise search for the first unit, then a comparison of the rest.
  const size_t n = text.size();
  size_t i = static_cast<size_t>(start - 1);
  while ((i = FindUnit(text, i, search[0])) < n) {
    if (text.substr(i).starts_with(search)) return static_cast<TextPos>(i) + 1;
    ++i;
  }
  return 0;
}

std::u16string CutToken(std::u16string& text, std::u16string_view delimiter) {
  const TextPos p = InStr(1, text, delimiter);
  if (p == 0) {
    std::u16string result;
    result.swap(text);
    return result;
  }
  std::u16string result = text.substr(0, static_cast<size_t>(p - 1));
  text.erase(0, static_cast<size_t>(p - 1) + delimiter.size());
  return result;
}

void ReplaceAll(std::u16string& text, std::u16string_view search, std::u16string_view replacement) {
  if (search.empty()) return;
  // Built into a fresh string in one pass: the same result as rebuilding the
  // text at every occurrence, without the quadratic copying.
  TextPos p = InStr(1, text, search);
  if (p == 0) return;
  std::u16string out;
  out.reserve(text.size() + replacement.size());
  size_t copied = 0;
  while (p != 0) {
    out.append(text, copied, static_cast<size_t>(p - 1) - copied);
    out.append(replacement);
    copied = static_cast<size_t>(p - 1) + search.size();
    p = InStr(static_cast<TextPos>(copied) + 1, text, search);
  }
  out.append(text, copied, std::u16string::npos);
  text.swap(out);
}

TextPos FindOutsideQuotes(TextPos start, std::u16string_view text, std::u16string_view search) {
  if (start < 1 || search.empty()) return 0;
  // The quotes from start to a candidate are counted afresh for every
  // candidate; counting them on while passing over the text gives the same
  // parity. Only quotes and the search's first unit need a look.
  const size_t n = text.size();
  bool even = true;
  for (size_t i = static_cast<size_t>(start - 1); (i = FindUnit(text, i, u'"', search[0])) < n; ++i) {
    if (even && text[i] == search[0] && text.substr(i).starts_with(search)) {
      return static_cast<TextPos>(i) + 1;
    }
    if (text[i] == u'"') even = !even;
  }
  return 0;
}

TextPos FindIdentifier(TextPos start, std::u16string_view text, std::u16string_view name) {
  const TextPos length = static_cast<TextPos>(text.size());
  const TextPos name_length = static_cast<TextPos>(name.size());
  for (;;) {
    const TextPos candidate = FindOutsideQuotes(start, text, name);
    if (candidate == 0) return 0;
    start = candidate + 1;
    if (candidate != 1 && IsIdentifierChar(text[static_cast<size_t>(candidate - 2)])) continue;
    if (candidate + name_length <= length &&
        IsIdentifierChar(text[static_cast<size_t>(candidate + name_length - 1)])) {
      continue;
    }
    return candidate;
  }
}

}  // namespace qorvex
