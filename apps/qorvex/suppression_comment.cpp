// Reading `' qorvex: ignore ...` comments.
#include "apps/qorvex/suppression_comment.h"

#include <string>

namespace qorvex::cli {
namespace {

// Decides whether the comment on a source line silences a given rule. SuppressesRule cuts the line
// down to its comment, then consumes a view of it from the front: the marker, the word ignore,
// then the rule names one by one. Letter case is folded for ASCII only.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Whether `text` begins with `word` (lower case ASCII) regardless of case;
// if so, `text` is left after it.
bool TakeWord(std::u16string_view& text, std::string_view word) {
  // On a mismatch text stays untouched, since the prefix is removed only after the whole word has
  // matched.
  if (text.size() < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (Lower(text[k]) != static_cast<char16_t>(word[k])) return false;
  }
  text.remove_prefix(word.size());
  return true;
}

void SkipBlanks(std::u16string_view& text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

// The line's comment after its apostrophe; an apostrophe in a string literal
// starts none.
std::u16string_view Comment(std::u16string_view line) {
  bool in_string = false;
  for (size_t k = 0; k < line.size(); ++k) {
    // A doubled quote inside a literal flips the state twice, so the scan is still in the string
    // after it.
    if (line[k] == u'"') in_string = !in_string;
    if (line[k] == u'\'' && !in_string) return line.substr(k + 1);
  }
  return {};
}

bool NamesRule(std::u16string_view name, std::string_view rule) {
  const auto matches = [name](std::string_view wanted) {
    std::u16string_view text = name;
    std::string lower;
    for (const char c : wanted) lower += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    // The name must be used up, so "LOC" does not match module.LOC; "proc.LOC" does match the rule
    // LOC.
    return TakeWord(text, lower) && text.empty();
  };
  return matches(rule) || matches("proc." + std::string(rule));
}

}  // namespace

bool SuppressesRule(std::u16string_view line, std::string_view rule) {
  std::u16string_view text = Comment(line);
  SkipBlanks(text);
  if (!TakeWord(text, "qorvex:")) return false;
  SkipBlanks(text);
  if (!TakeWord(text, "ignore")) return false;
  // Rejects longer words such as "ignored".
  if (!text.empty() && !IsBlank(text.front())) return false;
  bool any_name = false;
  while (!text.empty()) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == u',')) text.remove_prefix(1);
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != u',') ++end;
    if (end == 0) break;
    if (NamesRule(text.substr(0, end), rule)) return true;
    any_name = true;
    text.remove_prefix(end);
  }
  // A bare ignore covers every rule; once names are listed, only those count.
  return !any_name;
}

}  // namespace qorvex::cli
