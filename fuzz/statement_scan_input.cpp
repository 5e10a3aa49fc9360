// The scanning primitives and the statement classifier under arbitrary text.
// The input's first line is the string searched for, the lines behind it the
// text. Each primitive's result is held to a plain, unit-by-unit reading of
// its definition; the lines then go through the procedure text and the
// classifier as the lines of a procedure body do.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/broken_invariant.h"
#include "fuzz/fuzz_inputs.h"
#include "metrics/procedure_text.h"
#include "metrics/statement_classification.h"
#include "platform/vbfiles/lines.h"
#include "source/checked_int.h"
#include "source/text_primitives.h"
#include "source/utf.h"

namespace qorvex::fuzz {
namespace {

using View = std::u16string_view;

TextPos PlainInStr(TextPos start, View text, View search) {
  if (search.empty() || start < 1 || start > static_cast<TextPos>(text.size())) return 0;
  const size_t at = text.find(search, static_cast<size_t>(start - 1));
  return at == View::npos ? 0 : static_cast<TextPos>(at) + 1;
}

// Whether the quotes from `start` (0-based) up to `at` are even in number.
bool EvenQuotesBetween(View text, size_t start, size_t at) {
  bool even = true;
  for (size_t i = start; i < at; ++i) {
    if (text[i] == u'"') even = !even;
  }
  return even;
}

TextPos PlainFindOutsideQuotes(TextPos start, View text, View search) {
  if (start < 1 || search.empty()) return 0;
  const size_t from = static_cast<size_t>(start - 1);
  for (size_t i = from; i < text.size(); ++i) {
    if (text.substr(i).starts_with(search) && EvenQuotesBetween(text, from, i)) {
      return static_cast<TextPos>(i) + 1;
    }
  }
  return 0;
}

TextPos PlainFindIdentifier(TextPos start, View text, View name) {
  if (start < 1 || name.empty()) return 0;
  const size_t from = static_cast<size_t>(start - 1);
  for (size_t i = from; i < text.size(); ++i) {
    if (!text.substr(i).starts_with(name) || !EvenQuotesBetween(text, from, i)) continue;
    if (i > 0 && IsIdentifierChar(text[i - 1])) continue;
    if (i + name.size() < text.size() && IsIdentifierChar(text[i + name.size()])) continue;
    return static_cast<TextPos>(i) + 1;
  }
  return 0;
}

std::u16string PlainReplaceAll(View text, View search, View replacement) {
  if (search.empty()) return std::u16string(text);
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(search)) {
      out += replacement;
      i += search.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool IsIdentifier(View name) {
  if (name.empty()) return false;
  for (const char16_t c : name) {
    if (!IsIdentifierChar(c)) return false;
  }
  return true;
}

void CheckPrimitives(View text, View search) {
  const TextPos n = static_cast<TextPos>(text.size());
  for (const TextPos start : {TextPos{0}, TextPos{1}, TextPos{2}, n / 2, n, n + 1}) {
    Require(InStr(start, text, search) == PlainInStr(start, text, search), "InStr");
    Require(FindOutsideQuotes(start, text, search) == PlainFindOutsideQuotes(start, text, search),
            "FindOutsideQuotes");
    // Quotes in the name make the restart behind each candidate count them
    // differently; names are identifiers.
    if (IsIdentifier(search)) {
      Require(FindIdentifier(start, text, search) == PlainFindIdentifier(start, text, search),
              "FindIdentifier");
    } else {
      FindIdentifier(start, text, search);
    }
  }
  std::u16string replaced(text);
  ReplaceAll(replaced, search, u"<>");
  Require(replaced == PlainReplaceAll(text, search, u"<>"), "ReplaceAll");

  std::u16string rest(text);
  const std::u16string token = CutToken(rest, search);
  const size_t at = search.empty() ? View::npos : text.find(search);
  if (at == View::npos) {
    Require(token == text && rest.empty(), "CutToken without the delimiter");
  } else {
    Require(token == text.substr(0, at) && rest == text.substr(at + search.size()),
            "CutToken at the first delimiter");
  }
}

// The lines as a procedure's body behind its header.
void ClassifyBody(const std::vector<std::u16string>& lines) {
  ProcedureText procedure;
  procedure.Clear();
  int16_t depth = 0;
  int32_t statements = 0;
  int32_t mccabe = 1;
  int32_t indent = 0;
  try {
    for (const std::u16string& physical : lines) {
      std::u16string_view current = procedure.Join(TrimTrailingBlanks(physical));
      procedure.CutComment(current);
      procedure.KeepIfContinued(current);
      procedure.Append(current);
      ClassifyStatements(current, depth, statements, mccabe, indent);
      Require(statements >= 0 && mccabe >= 1 && indent >= 0, "counts never fall below start");
    }
  } catch (const OverflowError&) {
    // A count past its type is the run's error, reported to the user.
  }
  procedure.LowerCased();
}

}  // namespace

void ScanStatements(std::string_view bytes) {
  const std::u16string text = FromUtf8(bytes);
  const size_t end_of_search = text.find(u'\n');
  const View search = View(text).substr(0, end_of_search);
  const View body = end_of_search == View::npos ? View() : View(text).substr(end_of_search + 1);
  const std::vector<std::u16string> lines = vbfiles::SplitLines(body);
  CheckPrimitives(body, search);
  for (const std::u16string& line : lines) CheckPrimitives(line, search);
  ClassifyBody(lines);
}

}  // namespace qorvex::fuzz
