/*
 * Colours one line of Visual Basic at a time in a single scan from left to right. Each step
 * consumes a blank, a string literal, a colon, a word, a number or an operator, and a comment ends
 * the scan because it takes the rest of the line. What a line leaves open through a trailing
 * continuation is stored as its block state, and the next line reads that state first. The scan
 * also tracks whether a statement may begin at the current position, since only there does Rem
 * open a comment.
 */
#include "platform/qt/vb_syntax_highlighter.h"

#include <QSet>
#include <string_view>

#include "platform/vbfiles/reading_text.h"

namespace qorvex::qt {
namespace {

using vbfiles::EndsWithContinuation;
using vbfiles::IsBlankOrTab;
using vbfiles::IsIdentifierPart;
using vbfiles::IsLetter;
using vbfiles::TrimBlanksAndTabs;

// What the previous line leaves open.
enum BlockState { kNothingOpen = 0, kCommentGoesOn = 1, kCodeGoesOn = 2 };

// The language's reserved words, lower-cased: the IDE colours them whatever
// their case (it writes them in their canonical case anyway).
const QSet<QString>& Keywords() {
  // Built once, on the first call, and shared by every highlighter. The entries must be in lower
  // case because the scan looks up lower-cased words.
  static const QSet<QString> words = {
      "addressof",  "alias",    "and",        "any",      "append",   "as",       "base",
      "binary",     "boolean",  "byref",      "byte",     "byval",    "call",     "case",
      "close",      "compare",  "const",      "currency", "date",     "decimal",  "declare",
      "defbool",    "defbyte",  "defcur",     "defdate",  "defdbl",   "defdec",   "defint",
      "deflng",     "defobj",   "defsng",     "defstr",   "defvar",   "dim",      "do",
      "double",     "each",     "else",       "elseif",   "empty",    "end",      "enum",
      "eqv",        "erase",    "error",      "event",    "exit",     "explicit", "false",
      "for",        "friend",   "function",   "get",      "global",   "gosub",    "goto",
      "if",         "imp",      "implements", "in",       "input",    "integer",  "is",
      "let",        "lib",      "like",       "lock",     "long",     "loop",     "lset",
      "me",         "mod",      "new",        "next",     "not",      "nothing",  "null",
      "object",     "on",       "open",       "option",   "optional", "or",       "output",
      "paramarray", "preserve", "print",      "private",  "property", "public",   "put",
      "raiseevent", "random",   "read",       "redim",    "resume",   "return",   "rset",
      "select",     "set",      "shared",     "single",   "static",   "step",     "stop",
      "string",     "sub",      "then",       "to",       "true",     "type",     "typeof",
      "unlock",     "until",    "variant",    "wend",     "while",    "with",     "withevents",
      "write",      "xor",
  };
  return words;
}

// End of the string literal opening at `start` (behind its closing quote; a
// doubled quote belongs to the literal; an unclosed one runs to the end).
qsizetype StringLiteralEnd(std::u16string_view text, qsizetype start) {
  const auto n = static_cast<qsizetype>(text.size());
  for (qsizetype i = start + 1; i < n; ++i) {
    if (text[i] != u'"') continue;
    // In "a""b" the quotes at 2 and 3 are a pair and are skipped together, so the literal ends
    // behind the quote at 5 and the result is 6.
    if (i + 1 < n && text[i + 1] == u'"') {
      ++i;
      continue;
    }
    return i + 1;
  }
  return n;
}

QTextCharFormat Coloured(const QColor& colour) {
  QTextCharFormat format;
  format.setForeground(colour);
  return format;
}

}  // namespace

const QColor VbSyntaxHighlighter::kKeywordColour(0x00, 0x00, 0x80);
const QColor VbSyntaxHighlighter::kCommentColour(0x00, 0x80, 0x00);
const QColor VbSyntaxHighlighter::kStringColour(0x80, 0x00, 0x00);

VbSyntaxHighlighter::VbSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      keyword_(Coloured(kKeywordColour)),
      comment_(Coloured(kCommentColour)),
      string_(Coloured(kStringColour)) {}

void VbSyntaxHighlighter::highlightBlock(const QString& block) {
  // The view reads the block's own buffer without a copy, and its positions are UTF-16 units, the
  // same units setFormat counts in.
  const std::u16string_view text(QStringView(block).utf16(), static_cast<size_t>(block.size()));
  const auto n = static_cast<qsizetype>(text.size());
  // Settled before the scan, because a continuation at the end of the line counts for a comment as
  // well as for code.
  const bool goes_on = EndsWithContinuation(TrimBlanksAndTabs(text));
  auto comment_from = [&](qsizetype start) {
    // Formats everything from the start position to the end of the line and sets the block state,
    // so a caller has to return right after it.
    setFormat(static_cast<int>(start), static_cast<int>(n - start), comment_);
    setCurrentBlockState(goes_on ? kCommentGoesOn : kNothingOpen);
  };
  // The first line of a document has the previous state -1, which matches neither open state, so
  // it starts as a fresh statement.
  if (previousBlockState() == kCommentGoesOn) return comment_from(0);

  // Rem is a comment only where a statement begins: at the start of a
  // logical line or behind a colon.
  bool statement_start = previousBlockState() != kCodeGoesOn;
  qsizetype i = 0;
  while (i < n) {
    const char16_t c = text[i];
    if (IsBlankOrTab(c)) {
      ++i;
    } else if (c == u'"') {
      // The literal is skipped as a whole, so an apostrophe or a colon inside it opens neither a
      // comment nor a statement.
      const qsizetype end = StringLiteralEnd(text, i);
      setFormat(static_cast<int>(i), static_cast<int>(end - i), string_);
      i = end;
      statement_start = false;
    } else if (c == u'\'') {
      return comment_from(i);
    } else if (c == u':') {
      statement_start = true;
      ++i;
    } else if (IsLetter(c) || (c == u'#' && i + 1 < n && IsLetter(text[i + 1]))) {
      const qsizetype start = i;
      const bool directive = c == u'#';
      if (directive) ++i;
      while (i < n && IsIdentifierPart(text[i])) ++i;
      // The hash is left out of the lookup but not out of the colouring: for #If the word looked
      // up is "if", and all three characters get the keyword colour.
      const qsizetype word_start = directive ? start + 1 : start;
      const QString word = block.mid(word_start, i - word_start).toLower();
      // The word has to be exactly Rem and be followed by a blank, a colon or the end of the line;
      // Remark is read as one longer word and stays a name.
      if (statement_start && !directive && word == u"rem" &&
          (i == n || IsBlankOrTab(text[i]) || text[i] == u':')) {
        return comment_from(start);
      }
      // A name behind a dot is a member, whatever it is called.
      const bool member = start > 0 && text[start - 1] == u'.';
      if (!member && Keywords().contains(word)) {
        setFormat(static_cast<int>(start), static_cast<int>(i - start), keyword_);
      }
      statement_start = false;
    } else {
      // An operator, or a number with all its digits.
      ++i;
      while (IsIdentifierPart(c) && i < n && IsIdentifierPart(text[i])) ++i;
      // After this, Rem is an ordinary word again until a colon or a new logical line.
      statement_start = false;
    }
  }
  // Reached only when no comment was found; QSyntaxHighlighter goes on to the next line when this
  // state differs from the one stored before.
  setCurrentBlockState(goes_on ? kCodeGoesOn : kNothingOpen);
}

}  // namespace qorvex::qt
