// One pass over the code lines: comments, logical lines, directives and
// statements. Everything is linear in the text; statements are kept as
// spans into one shared buffer so a million lines cost few allocations.
#include "platform/vbfiles/structure_reader.h"

#include "platform/vbfiles/reading_text.h"
#include "platform/vbfiles/unit_search.h"

namespace qorvex::vbfiles {
namespace {

// A comment goes on over the next physical line when its whole line,
// trimmed, ends in a blank followed by '_'.
bool CommentContinues(std::u16string_view line) {
  const std::u16string_view t = TrimBlanksAndTabs(line);
  return t.size() >= 2 && t.back() == u'_' && IsBlankOrTab(t[t.size() - 2]);
}

void SplitStatements(StructureReading& r, size_t begin, size_t end) {
  const char16_t* const t = r.text.data();
  const auto add = [&](size_t b, size_t e) {
    while (b < e && IsBlankOrTab(t[b])) ++b;
    while (e > b && IsBlankOrTab(t[e - 1])) --e;
    if (e > b) r.statements.push_back({b, e});
  };
  const std::u16string_view text = std::u16string_view(r.text).substr(0, end);
  size_t piece = begin;
  size_t i = FindUnit(text, begin, u'"', u':', u':');
  while (i < end) {
    if (t[i] == u'"') {
      // A literal: no colon inside counts. A doubled "" closes and reopens.
      i = FindUnit(text, i + 1, u'"', u'"', u'"');
      if (i == end) break;
    } else {
      add(piece, i);
      piece = i + 1;
    }
    i = FindUnit(text, i + 1, u'"', u':', u':');
  }
  add(piece, end);
}

}  // namespace

size_t CommentStart(std::u16string_view line, bool line_begins_logical) {
  const char16_t* const s = line.data();
  const size_t n = line.size();
  size_t i = 0;
  bool statement_start = line_begins_logical;
  for (;;) {
    if (statement_start) {
      while (i < n && IsBlankOrTab(s[i])) ++i;
      if (i + 3 <= n && s[i] == u'R' && s[i + 1] == u'e' && s[i + 2] == u'm' &&
          (i + 3 == n || IsBlankOrTab(s[i + 3]) || s[i + 3] == u':')) {
        return i;
      }
      statement_start = false;
    }
    i = FindUnit(line, i, u'\'', u'"', u':');
    if (i == n) return n;
    if (s[i] == u'\'') return i;
    if (s[i] == u':') {
      statement_start = true;
      ++i;
      continue;
    }
    // A literal runs to the next quote; a doubled "" closes and reopens it.
    i = FindUnit(line, i + 1, u'"', u'"', u'"');
    if (i == n) return n;
    ++i;
  }
}

StructureReading ReadStructure(const std::vector<std::u16string_view>& lines,
                               ConditionalCompilation& conditional) {
  StructureReading r;
  r.has_code.assign(lines.size(), false);
  size_t total = 0;
  for (const std::u16string_view line : lines) total += line.size();
  r.text.reserve(total);
  r.statements.reserve(lines.size());
  r.lines.reserve(lines.size());
  bool pending = false;           // a logical line goes on over the next physical line
  bool pending_directive = false;
  bool comment_continues = false;
  int64_t first_line = 0;
  size_t start = 0;  // where the current logical line's text begins in r.text

  const auto finish = [&](int64_t last_line) {
    pending = false;
    if (pending_directive) {
      // A directive takes effect when its logical line ends.
      conditional.ApplyDirective(std::u16string_view(r.text).substr(start));
      r.text.resize(start);
      return;
    }
    const size_t before = r.statements.size();
    SplitStatements(r, start, r.text.size());
    if (r.statements.size() == before) {
      r.text.resize(start);
      return;
    }
    r.lines.push_back({first_line, last_line, before, r.statements.size() - before});
  };

  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string_view line = lines[i];
    const int64_t number = static_cast<int64_t>(i) + 1;
    if (!pending && !conditional.Active()) {
      // In a branch not compiled, every line stands alone and continues
      // nothing, so a stray " _" cannot swallow the #End If.
      comment_continues = false;
      const std::u16string_view code = line.substr(0, CommentStart(line, true));
      r.has_code[i] = conditional.ReadSkippedLine(code);
      continue;
    }
    if (comment_continues) {
      // Comment from its first character; it ends a logical line carried into it.
      comment_continues = CommentContinues(line);
      if (pending) finish(number);
      continue;
    }
    const size_t comment = CommentStart(line, !pending);
    std::u16string_view code = TrimBlanksAndTabs(line.substr(0, comment));
    if (comment < line.size()) comment_continues = CommentContinues(line);
    r.has_code[i] = !code.empty();
    if (!pending) {
      first_line = number;
      start = r.text.size();
      pending_directive = DirectiveOf(code) != Directive::kNone;
    }
    pending = EndsWithContinuation(code);
    if (pending) code.remove_suffix(1);  // the blank before the '_' stays
    r.text.append(code);
    if (!pending) finish(number);
  }
  if (pending) finish(static_cast<int64_t>(lines.size()));
  return r;
}

}  // namespace qorvex::vbfiles
