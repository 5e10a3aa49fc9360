// Character classes and trimming of the environment's own structure reading.
// Here tabs count as blanks (hand-edited files indent with tabs), unlike the
// metrics engine's stricter trimming in source/text_primitives.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorvex::vbfiles {

inline bool IsBlankOrTab(char16_t c) { return c == u' ' || c == u'\t'; }

// A letter of an identifier: A-Z, a-z, or any unit from U+00C0 on except
// the multiplication and division signs.
inline bool IsLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         (c >= 0x00C0 && c != 0x00D7 && c != 0x00F7);
}
inline bool IsIdentifierPart(char16_t c) {
  return IsLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}
inline bool IsTypeCharacter(char16_t c) {
  return c == u'%' || c == u'&' || c == u'!' || c == u'#' || c == u'@' || c == u'$';
}

inline std::u16string_view TrimBlanksAndTabs(std::u16string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && IsBlankOrTab(s[b])) ++b;
  while (e > b && IsBlankOrTab(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Length of the identifier at the start of `s` (0 when none starts there).
inline size_t IdentifierLength(std::u16string_view s) {
  if (s.empty() || !IsLetter(s[0])) return 0;
  size_t n = 1;
  while (n < s.size() && IsIdentifierPart(s[n])) ++n;
  return n;
}

// Splits off the first word (up to a run of blanks or tabs); `rest` is what
// follows, with leading blanks and tabs removed. `s` should be trimmed.
inline std::u16string_view FirstWord(std::u16string_view s, std::u16string_view* rest = nullptr) {
  size_t n = 0;
  while (n < s.size() && !IsBlankOrTab(s[n])) ++n;
  if (rest != nullptr) {
    size_t r = n;
    while (r < s.size() && IsBlankOrTab(s[r])) ++r;
    *rest = s.substr(r);
  }
  return s.substr(0, n);
}

// Whether the trimmed text is `_` or ends in a blank followed by `_`: the
// line continues on the next physical line.
inline bool EndsWithContinuation(std::u16string_view trimmed) {
  const size_t n = trimmed.size();
  if (n == 0 || trimmed[n - 1] != u'_') return false;
  return n == 1 || IsBlankOrTab(trimmed[n - 2]);
}

}  // namespace qorvex::vbfiles
