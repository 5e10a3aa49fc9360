// One pass over the code lines: comments, logical lines, directives and
// statements. Everything is linear in the text. Statements view the lines
// themselves; only logical lines over several physical lines are copied,
// joined into one buffer.
#include "platform/vbfiles/structure_reader.h"

#include <algorithm>

#include "platform/vbfiles/reading_text.h"
#include "source/unit_search.h"

namespace qorvex::vbfiles {
namespace {

// A comment goes on over the next physical line when its whole line,
// trimmed, ends in a blank followed by '_'.
bool CommentContinues(std::u16string_view line) {
  const std::u16string_view t = TrimBlanksAndTabs(line);
  return t.size() >= 2 && t.back() == u'_' && IsBlankOrTab(t[t.size() - 2]);
}

// The pieces of a logical line's code between colons outside literals,
// trimmed; empty pieces are dropped.
void AddStatements(std::u16string_view code, std::vector<std::u16string_view>& statements) {
  const auto add = [&](std::u16string_view piece) {
    piece = TrimBlanksAndTabs(piece);
    if (!piece.empty()) statements.push_back(piece);
  };
  const size_t end = code.size();
  size_t piece = 0;
  size_t i = FindUnit(code, 0, u'"', u':');
  while (i < end) {
    if (code[i] == u'"') {
      // A literal: no colon inside counts. A doubled "" closes and reopens.
      i = FindUnit(code, i + 1, u'"');
      if (i == end) break;
    } else {
      add(code.substr(piece, i - piece));
      piece = i + 1;
    }
    i = FindUnit(code, i + 1, u'"', u':');
  }
  add(code.substr(piece));
}

}  // namespace

size_t CommentStart(std::u16string_view line, bool line_begins_logical, bool* colon,
                    size_t first_mark) {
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
    i = FindUnit(line, std::max(i, first_mark), u'\'', u'"', u':');
    if (i == n) return n;
    if (s[i] == u'\'') return i;
    if (s[i] == u':') {
      if (colon != nullptr) *colon = true;
      statement_start = true;
      ++i;
      continue;
    }
    // A literal runs to the next quote; a doubled "" closes and reopens it.
    i = FindUnit(line, i + 1, u'"');
    if (i == n) return n;
    ++i;
  }
}

StructureReading ReadStructure(const std::vector<PhysicalLine>& lines,
                               ConditionalCompilation& conditional) {
  StructureReading r;
  r.has_code.assign(lines.size(), 0);
  r.statements.reserve(lines.size());
  r.lines.reserve(lines.size());
  bool pending = false;            // a logical line goes on over the next physical line
  bool pending_directive = false;  // the logical line begins with "#"
  bool comment_continues = false;
  int64_t first_line = 0;
  size_t start = 0;  // where the current logical line's text begins in r.joined

  // A logical line ends: a directive takes effect, other code is statements.
  // Whether it is a directive is judged on the whole line: "#End _" may
  // continue with "If".
  const auto complete = [&](std::u16string_view code, int64_t last_line) {
    if (pending_directive && DirectiveOf(code) != Directive::kNone) {
      conditional.ApplyDirective(code, first_line);
      return false;
    }
    const size_t before = r.statements.size();
    AddStatements(code, r.statements);
    if (r.statements.size() == before) return false;
    r.lines.push_back({first_line, last_line, before, r.statements.size() - before});
    return true;
  };
  // The end of a logical line that went over several physical lines.
  const auto finish_joined = [&](int64_t last_line) {
    pending = false;
    const std::u16string_view code(r.joined.data() + start, r.joined.size() - start);
    if (!complete(code, last_line)) r.joined.resize(start);
  };
  const auto join = [&](std::u16string_view code) {
    if (r.joined.capacity() == 0) {
      size_t total = 0;
      for (const PhysicalLine& line : lines) total += line.text.size();
      r.joined.reserve(total);
    }
    r.joined.insert(r.joined.end(), code.begin(), code.end());
  };

  for (size_t i = 0; i < lines.size(); ++i) {
    const PhysicalLine& physical = lines[i];
    const std::u16string_view line = physical.text;
    const int64_t number = static_cast<int64_t>(i) + 1;
    if (!pending && !conditional.Active()) {
      // In a branch not compiled, every line stands alone and continues
      // nothing, so a stray " _" cannot swallow the #End If.
      comment_continues = false;
      const std::u16string_view code =
          line.substr(0, CommentStart(line, true, nullptr, physical.first_mark));
      r.has_code[i] = conditional.ReadSkippedLine(code, number);
      continue;
    }
    if (comment_continues) {
      // Comment from its first character; it ends a logical line carried into it.
      comment_continues = CommentContinues(line);
      if (pending) finish_joined(number);
      continue;
    }
    // Behind the indentation: blanks change nothing for the comment.
    const std::u16string_view rest = line.substr(physical.indent);
    bool colon = false;
    const size_t comment =
        CommentStart(rest, !pending, &colon, physical.first_mark - physical.indent);
    std::u16string_view code = TrimBlanksAndTabs(rest.substr(0, comment));
    if (comment < rest.size()) comment_continues = CommentContinues(line);
    r.has_code[i] = !code.empty();
    if (!pending) {
      first_line = number;
      pending_directive = !code.empty() && code[0] == u'#';
    }
    const bool continues = EndsWithContinuation(code);
    if (continues) code.remove_suffix(1);  // the blank before the '_' stays
    if (!pending) {
      if (!continues) {
        // The whole logical line is on this physical line, the usual case:
        // its statements view the line, and without a colon it is one.
        if (colon || pending_directive) {
          complete(code, number);
        } else if (!code.empty()) {
          r.lines.push_back({number, number, r.statements.size(), 1});
          r.statements.push_back(code);
        }
        continue;
      }
      start = r.joined.size();
    }
    join(code);
    pending = continues;
    if (!pending) finish_joined(number);
  }
  if (pending) finish_joined(static_cast<int64_t>(lines.size()));
  return r;
}

}  // namespace qorvex::vbfiles
