// One pass over the code lines: comments, logical lines, directives and
// statements. Everything is linear in the text; statements are kept as
// spans into one shared buffer so a million lines cost few allocations.
#include "platform/vbfiles/structure_reader.h"

#include "platform/vbfiles/reading_text.h"

namespace qorvex::vbfiles {
namespace {

// A comment goes on over the next physical line when its whole line,
// trimmed, ends in a blank followed by '_'.
bool CommentContinues(std::u16string_view line) {
  const std::u16string_view t = TrimBlanksAndTabs(line);
  return t.size() >= 2 && t.back() == u'_' && IsBlankOrTab(t[t.size() - 2]);
}

void SplitStatements(StructureReading& r, size_t begin, size_t end) {
  bool in_string = false;
  size_t piece = begin;
  for (size_t i = begin; i <= end; ++i) {
    if (i < end && r.text[i] == u'"') in_string = !in_string;
    if (i == end || (!in_string && r.text[i] == u':')) {
      size_t b = piece;
      size_t e = i;
      while (b < e && IsBlankOrTab(r.text[b])) ++b;
      while (e > b && IsBlankOrTab(r.text[e - 1])) --e;
      if (e > b) r.statements.push_back({b, e});
      piece = i + 1;
    }
  }
}

}  // namespace

size_t CommentStart(std::u16string_view line, bool line_begins_logical) {
  bool in_string = false;
  bool statement_start = line_begins_logical;
  for (size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    if (in_string) {
      if (c == u'"') in_string = false;  // a doubled "" re-enters at once
      continue;
    }
    if (c == u'\'') return i;
    if (c == u':') {
      statement_start = true;
    } else if (IsBlankOrTab(c)) {
      // blanks keep whatever came before
    } else {
      if (statement_start && c == u'R' && line.substr(i, 3) == u"Rem" &&
          (i + 3 == line.size() || IsBlankOrTab(line[i + 3]) || line[i + 3] == u':')) {
        return i;
      }
      statement_start = false;
      if (c == u'"') in_string = true;
    }
  }
  return line.size();
}

StructureReading ReadStructure(const std::vector<std::u16string>& lines,
                               ConditionalCompilation& conditional) {
  StructureReading r;
  r.has_code.assign(lines.size(), false);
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
