// Statement counting, decisions and nesting of one logical line.
#include "metrics/statement_classification.h"

#include <cstring>
#include <string_view>

#include "source/checked_int.h"
#include "source/text_primitives.h"
#include "source/unit_search.h"

namespace qorvex {
namespace {

bool BeginsWith(std::u16string_view text, std::u16string_view keyword) {
  return text.substr(0, keyword.size()) == keyword;
}

// The first words the rules look at; each statement's first word is
// compared once, by its length first.
enum class Keyword {
  kOther,
  kIf,
  kElseIf,
  kEnd,
  kWhile,
  kDo,
  kWend,
  kLoop,
  kSelect,
  kCase,
  kFor,
  kNext
};

Keyword KeywordOf(std::u16string_view w) {
  switch (w.size()) {
    case 2:
      if (w == u"If") return Keyword::kIf;
      if (w == u"Do") return Keyword::kDo;
      break;
    case 3:
      if (w == u"End") return Keyword::kEnd;
      if (w == u"For") return Keyword::kFor;
      break;
    case 4:
      if (w == u"Wend") return Keyword::kWend;
      if (w == u"Loop") return Keyword::kLoop;
      if (w == u"Case") return Keyword::kCase;
      if (w == u"Next") return Keyword::kNext;
      break;
    case 5:
      if (w == u"While") return Keyword::kWhile;
      break;
    case 6:
      if (w == u"ElseIf") return Keyword::kElseIf;
      if (w == u"Select") return Keyword::kSelect;
      break;
    default:
      break;
  }
  return Keyword::kOther;
}

void AddDepth(int16_t& depth, int16_t delta) {
  depth = CheckedAdd<int16_t>(depth, delta, "nesting depth");
}

// Lanes of `v` holding a quote, a colon, the "T" of "Th" or the "E" of "El";
// `next` holds the unit behind each lane.
unit_search_detail::Mask MarkLanes(unit_search_detail::Units v, unit_search_detail::Units next) {
  return (v == u'"') | (v == u':') | ((v == u'T') & (next == u'h')) |
         ((v == u'E') & (next == u'l'));
}

// The next quote, colon, "Th" or "El" at or after `from`: only these can
// begin a literal or end a statement. The size of `line` when there is none.
size_t FindStatementMark(std::u16string_view line, size_t from) {
  using unit_search_detail::Units;
  const char16_t* const p = line.data();
  const size_t n = line.size();
  size_t i = from;
  if (n < 8) {
    for (; i < n; ++i) {
      const char16_t c = p[i];
      const char16_t next = i + 1 < n ? p[i + 1] : u'\0';
      if (c == u'"' || c == u':' || (c == u'T' && next == u'h') || (c == u'E' && next == u'l')) {
        return i;
      }
    }
    return n;
  }
  Units v;
  Units next;
  // Blocks with at least one unit behind them: the units behind the lanes
  // are the block one unit on.
  for (; i + 9 <= n; i += 8) {
    std::memcpy(&v, p + i, sizeof v);
    std::memcpy(&next, p + i + 1, sizeof next);
    const size_t lane = unit_search_detail::FirstLane(MarkLanes(v, next));
    if (lane < 8) return i + lane;
  }
  if (i >= n) return n;
  // The last eight units, the lanes already seen masked off; nothing
  // follows the last one.
  const size_t last = n - 8;
  std::memcpy(&v, p + last, sizeof v);
  const Units zero = {};
  next = __builtin_shufflevector(v, zero, 1, 2, 3, 4, 5, 6, 7, 8);
  const Units lane_index = {0, 1, 2, 3, 4, 5, 6, 7};
  const size_t lane = unit_search_detail::FirstLane(
      MarkLanes(v, next) & (lane_index >= static_cast<uint16_t>(i - last)));
  return lane < 8 ? last + lane : n;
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
  bool done = line.empty();
  auto end_statement = [&](size_t end, size_t next) {
    const std::u16string_view rest = TrimBlanks(line.substr(next));
    f(TrimBlanks(line.substr(start, end - start)), rest);
    start = next;
    done = rest.empty();
  };
  // Only quotes, colons and the first letters of the two words need a look.
  size_t i = 0;
  while (!done && (i = FindStatementMark(line, i)) < line.size()) {
    const char16_t c = line[i];
    if (c == u'"') {
      i = FindUnit(line, i + 1, u'"') + 1;  // behind the literal's closing quote
    } else if (c == u':') {
      end_statement(i, i + 1);
      ++i;
    } else if (i + 5 <= line.size() &&
               (line.substr(i, 5) == u"Then " || line.substr(i, 5) == u"Else ")) {
      end_statement(i + 4, i + 4);
      i += 4;  // the blank behind the word begins the next statement
    } else {
      ++i;
    }
  }
  if (!done) end_statement(line.size(), line.size());
}

}  // namespace

void ClassifyStatements(std::u16string_view logical_line, int16_t& depth, int32_t& Stmts,
                        int32_t& McCabe, int32_t& Indent) {
  int16_t single_line_ifs = 0;
  ForEachStatement(logical_line, [&](std::u16string_view statement, std::u16string_view rest) {
    // The first word up to the first blank, and the rest behind that blank,
    // which only End, Select and Case look at.
    const size_t blank = FindUnit(statement, 0, u' ');
    const std::u16string_view w = statement.substr(0, blank);
    const Keyword k = KeywordOf(w);
    const std::u16string_view r =
        blank == statement.size() ||
                (k != Keyword::kEnd && k != Keyword::kSelect && k != Keyword::kCase)
            ? std::u16string_view{}
            : TrimBlanks(statement.substr(blank + 1));

    if (!(w.empty() || (k == Keyword::kEnd && !r.empty()) || k == Keyword::kLoop ||
          k == Keyword::kNext || k == Keyword::kWend)) {
      CheckedIncrement(Stmts, "statement count");
    }

    // The rules in their order; the first that applies decides.
    if (k == Keyword::kIf) {
      CheckedIncrement(McCabe, "McCabe complexity");
      AddDepth(depth, 1);
      if (!rest.empty())
        single_line_ifs = CheckedAdd<int16_t>(single_line_ifs, 1, "single-line If count");
    } else if (k == Keyword::kElseIf) {
      CheckedIncrement(McCabe, "McCabe complexity");
    } else if (k == Keyword::kEnd && BeginsWith(r, u"If")) {
      AddDepth(depth, -1);
    } else if (k == Keyword::kWhile || k == Keyword::kDo) {
      CheckedIncrement(McCabe, "McCabe complexity");
      AddDepth(depth, 1);
    } else if (k == Keyword::kWend || k == Keyword::kLoop) {
      AddDepth(depth, -1);
    } else if (k == Keyword::kSelect && BeginsWith(r, u"Case")) {
      AddDepth(depth, 1);
    } else if (k == Keyword::kCase) {
      if (!BeginsWith(r, u"Else")) CheckedIncrement(McCabe, "McCabe complexity");
    } else if (k == Keyword::kEnd && BeginsWith(r, u"Select")) {
      AddDepth(depth, -1);
    } else if (k == Keyword::kFor) {
      CheckedIncrement(McCabe, "McCabe complexity");
      AddDepth(depth, 1);
    } else if (k == Keyword::kNext) {
      AddDepth(depth, -1);
    }

    if (depth > Indent) Indent = depth;
  });
  depth = CheckedSub<int16_t>(depth, single_line_ifs, "nesting depth");
}

}  // namespace qorvex
