// Reading `' qorvex: ignore ...` comments.
#include "report/gating/suppression_comment.h"

#include <string>

#include "report/gating/column_limits.h"
#include "source/lower_case.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// Reads an ignore comment out of a code line and decides whether it covers a rule. IgnoredNames
// isolates the comment, consumes the two fixed words and collects the names after them, shortening
// one view from the front as it goes. SuppressesRule then resolves those names as columns and
// compares them with the rule.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Whether `text` begins with `word` regardless of case; if so, `text` is
// left after it.
bool TakeWord(std::u16string_view& text, std::string_view word) {
  const std::u16string wanted = FromUtf8(std::string(word));
  if (!EqualsIgnoringCase(text.substr(0, wanted.size()), wanted)) return false;
  text.remove_prefix(wanted.size());
  return true;
}

void SkipBlanks(std::u16string_view& text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

// The line's comment after its apostrophe; an apostrophe in a string literal
// starts none.
std::u16string_view Comment(std::u16string_view line) {
  // A doubled quote inside a literal flips the flag twice, so "a""'b" stays one string and its
  // apostrophe starts no comment.
  bool in_string = false;
  for (size_t k = 0; k < line.size(); ++k) {
    if (line[k] == u'"') in_string = !in_string;
    if (line[k] == u'\'' && !in_string) return line.substr(k + 1);
  }
  return {};
}

}  // namespace

std::optional<std::vector<std::u16string>> IgnoredNames(std::u16string_view line) {
  std::u16string_view text = Comment(line);
  SkipBlanks(text);
  if (!TakeWord(text, "qorvex:")) return std::nullopt;
  SkipBlanks(text);
  if (!TakeWord(text, "ignore")) return std::nullopt;
  // Only a blank or the end may follow the word, so "ignored" is no match.
  if (!text.empty() && !IsBlank(text.front())) return std::nullopt;
  std::vector<std::u16string> names;
  while (!text.empty()) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == u',')) text.remove_prefix(1);
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != u',') ++end;
    // Reached when only separators were left, as after the name in "McCabe, ".
    if (end == 0) break;
    names.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return names;
}

bool SuppressesRule(std::u16string_view line, std::string_view rule) {
  const std::optional<std::vector<std::u16string>> names = IgnoredNames(line);
  if (!names) return false;
  if (names->empty()) return true;
  for (const std::u16string& name : *names) {
    // Resolved first, so that any accepted name of a column is compared by the name its limit
    // carries; an unknown name exempts from nothing.
    const std::optional<ColumnLimit> column = FindLimitColumn(ToUtf8(name));
    if (column && column->name == rule) return true;
  }
  return false;
}

}  // namespace qorvex::cli
