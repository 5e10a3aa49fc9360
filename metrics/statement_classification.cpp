// Statement counting, decisions and nesting of one logical line.
#include "metrics/statement_classification.h"

#include <string_view>

#include "source/checked_int.h"
#include "source/text_primitives.h"

namespace qorvex {
namespace {

bool BeginsWith(std::u16string_view text, std::u16string_view keyword) {
  return text.substr(0, keyword.size()) == keyword;
}

void AddDepth(int16_t& depth, int16_t delta) {
  depth = CheckedAdd<int16_t>(depth, delta, "nesting depth");
}

// Where the statements of a logical line end: at colons outside string
// literals, and behind every "Then " and "Else ", where a single-line If
// falls apart into its statements (the colon that the IDE's reading inserts
// there; inside a literal it splits nothing and changes no first word).
// Calls f(statement, rest) with each statement trimmed and the text behind
// it, trimmed. The reading stops where nothing but blanks is left; an empty
// statement before that (a doubled colon) is read too.
template <typename F>
void ForEachStatement(std::u16string_view line, F f) {
  size_t start = 0;
  bool inside_literal = false;
  bool done = line.empty();
  auto end_statement = [&](size_t end, size_t next) {
    const std::u16string_view rest = TrimBlanks(line.substr(next));
    f(TrimBlanks(line.substr(start, end - start)), rest);
    start = next;
    done = rest.empty();
  };
  for (size_t i = 0; i < line.size() && !done; ++i) {
    const char16_t c = line[i];
    if (c == u'"') {
      inside_literal = !inside_literal;
    } else if (inside_literal) {
      continue;
    } else if (c == u':') {
      end_statement(i, i + 1);
    } else if ((c == u'T' || c == u'E') && i + 5 <= line.size()) {
      const std::u16string_view word = line.substr(i, 5);
      if (word == u"Then " || word == u"Else ") {
        end_statement(i + 4, i + 4);
        i += 3;  // the blank behind the word begins the next statement
      }
    }
  }
  if (!done) end_statement(line.size(), line.size());
}

}  // namespace

void ClassifyStatements(std::u16string_view logical_line, int16_t& depth, int32_t& Stmts,
                        int32_t& McCabe, int32_t& Indent) {
  int16_t single_line_ifs = 0;
  ForEachStatement(logical_line, [&](std::u16string_view statement, std::u16string_view rest) {
    // The first word up to the first blank, and the rest behind that blank.
    const size_t blank = statement.find(u' ');
    const std::u16string_view w = statement.substr(0, blank);
    const std::u16string_view r = blank == std::u16string_view::npos
                                      ? std::u16string_view{}
                                      : TrimBlanks(statement.substr(blank + 1));

    if (!(w.empty() || (w == u"End" && !r.empty()) || w == u"Loop" || w == u"Next" ||
          w == u"Wend")) {
      CheckedIncrement(Stmts, "statement count");
    }

    if (w == u"If") {
      CheckedIncrement(McCabe, "McCabe complexity");
      AddDepth(depth, 1);
      if (!rest.empty())
        single_line_ifs = CheckedAdd<int16_t>(single_line_ifs, 1, "single-line If count");
    } else if (w == u"ElseIf") {
      CheckedIncrement(McCabe, "McCabe complexity");
    } else if (w == u"End" && BeginsWith(r, u"If")) {
      AddDepth(depth, -1);
    } else if (w == u"While" || w == u"Do") {
      CheckedIncrement(McCabe, "McCabe complexity");
      AddDepth(depth, 1);
    } else if (w == u"Wend" || w == u"Loop") {
      AddDepth(depth, -1);
    } else if (w == u"Select" && BeginsWith(r, u"Case")) {
      AddDepth(depth, 1);
    } else if (w == u"Case") {
      if (!BeginsWith(r, u"Else")) CheckedIncrement(McCabe, "McCabe complexity");
    } else if (w == u"End" && BeginsWith(r, u"Select")) {
      AddDepth(depth, -1);
    } else if (w == u"For") {
      CheckedIncrement(McCabe, "McCabe complexity");
      AddDepth(depth, 1);
    } else if (w == u"Next") {
      AddDepth(depth, -1);
    }

    if (depth > Indent) Indent = depth;
  });
  depth = CheckedSub<int16_t>(depth, single_line_ifs, "nesting depth");
}

}  // namespace qorvex
