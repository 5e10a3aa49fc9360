// Reading `' qorvex: ignore ...` comments.
#include "report/gating/suppression_comment.h"

#include <string>

#include "source/lower_case.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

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
  bool in_string = false;
  for (size_t k = 0; k < line.size(); ++k) {
    if (line[k] == u'"') in_string = !in_string;
    if (line[k] == u'\'' && !in_string) return line.substr(k + 1);
  }
  return {};
}

// Whether the comment's name is the rule's, also with "proc." before it.
bool NamesRule(std::u16string_view name, std::string_view rule) {
  const std::u16string wanted = FromUtf8(std::string(rule));
  return EqualsIgnoringCase(name, wanted) || EqualsIgnoringCase(name, u"proc." + wanted);
}

}  // namespace

bool SuppressesRule(std::u16string_view line, std::string_view rule) {
  std::u16string_view text = Comment(line);
  SkipBlanks(text);
  if (!TakeWord(text, "qorvex:")) return false;
  SkipBlanks(text);
  if (!TakeWord(text, "ignore")) return false;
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
  return !any_name;
}

}  // namespace qorvex::cli
