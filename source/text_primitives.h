// The four primitives on which all scanning of Visual Basic source rests.
// Texts are UTF-16 code units, positions are 1-based with 0 for "not found",
// and every comparison is exact (no case folding). Positions are held wide so
// that texts of any length work.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qorvex {

using TextPos = int64_t;

// Plain substring search from 1-based start; 0 when absent, when the start
// lies beyond the text, or when the search string is empty.
TextPos InStr(TextPos start, std::u16string_view text, std::u16string_view search);

// Returns the text in front of the first delimiter and leaves the text behind
// it; without a delimiter, returns the whole text and leaves it empty.
std::u16string CutToken(std::u16string& text, std::u16string_view delimiter);

// Replaces every occurrence; the search goes on behind each inserted
// replacement, so inserted text is never matched again.
void ReplaceAll(std::u16string& text, std::u16string_view search, std::u16string_view replacement);

// First occurrence at or after start outside string literals, judged by the
// parity of double quotes counted from start.
TextPos FindOutsideQuotes(TextPos start, std::u16string_view text, std::u16string_view search);

// First occurrence at or after start that is outside string literals and has
// no identifier character (A-Z, a-z, 0-9, _) directly on either side.
TextPos FindIdentifier(TextPos start, std::u16string_view text, std::u16string_view name);

inline bool IsIdentifierChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

// Whether `part` begins within `whole` or right behind its end: a view taken
// of the string itself, which changes when the string does. std::less_equal
// orders pointers into different arrays too.
inline bool BeginsWithin(const std::u16string& whole, std::u16string_view part) {
  const std::less_equal<const char16_t*> at_or_before;
  return at_or_before(whole.data(), part.data()) &&
         at_or_before(part.data(), whole.data() + whole.size());
}

// Trimming of the add-in: blanks (code 32) only, never tabs.
// Plain loops, inline: find_first_not_of and find_last_not_of go through the
// character traits unit by unit, and every line is trimmed more than once,
// mostly with nothing to trim.
inline std::u16string_view TrimBlanks(std::u16string_view text) {
  const char16_t* begin = text.data();
  const char16_t* end = begin + text.size();
  while (begin < end && *begin == u' ') ++begin;
  while (end > begin && end[-1] == u' ') --end;
  return std::u16string_view(begin, static_cast<size_t>(end - begin));
}
inline std::u16string_view TrimTrailingBlanks(std::u16string_view text) {
  size_t size = text.size();
  while (size > 0 && text[size - 1] == u' ') --size;
  return text.substr(0, size);
}

}  // namespace qorvex
