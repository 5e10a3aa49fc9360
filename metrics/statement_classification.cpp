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

}  // namespace

void ClassifyStatements(std::u16string_view logical_line, int16_t& depth, int32_t& Stmts,
                        int32_t& McCabe, int32_t& Indent) {
  // A single-line If falls apart into statements at the inserted colons. The
  // line is copied only when there is something to insert.
  std::u16string rewritten;
  std::u16string_view line = logical_line;
  if (line.find(u"Then ") != std::u16string_view::npos ||
      line.find(u"Else ") != std::u16string_view::npos) {
    rewritten = std::u16string(line);
    ReplaceAll(rewritten, u"Then ", u"Then: ");
    ReplaceAll(rewritten, u"Else ", u"Else: ");
    line = rewritten;
  }
  int16_t single_line_ifs = 0;

  while (!line.empty()) {
    std::u16string_view statement;
    const TextPos colon = FindOutsideQuotes(1, line, u":");
    if (colon == 0) {
      statement = TrimBlanks(line);
      line = {};
    } else {
      statement = TrimBlanks(line.substr(0, static_cast<size_t>(colon - 1)));
      line = TrimBlanks(line.substr(static_cast<size_t>(colon)));
    }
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
      if (!line.empty())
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
  }
  depth = CheckedSub<int16_t>(depth, single_line_ifs, "nesting depth");
}

}  // namespace qorvex
