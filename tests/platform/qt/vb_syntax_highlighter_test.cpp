// The code window's colouring: keywords, comments (' and Rem, also over
// continued lines) and string literals.
#include "platform/qt/vb_syntax_highlighter.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace qorvex::qt {
namespace {

// One mark per character of each line: k keyword, c comment, s string,
// . plain.
QStringList Marks(const QStringList& lines) {
  QTextDocument document;
  VbSyntaxHighlighter highlighter(&document);
  document.setPlainText(lines.join(QLatin1Char('\n')));
  highlighter.rehighlight();  // at once, not when the event loop next runs
  QStringList marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QString mark(block.text().size(), QLatin1Char('.'));
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      const QColor colour = range.format.foreground().color();
      const QChar m = colour == VbSyntaxHighlighter::kKeywordColour   ? 'k'
                      : colour == VbSyntaxHighlighter::kCommentColour ? 'c'
                      : colour == VbSyntaxHighlighter::kStringColour  ? 's'
                                                                      : '?';
      for (int i = range.start; i < range.start + range.length; ++i) mark[i] = m;
    }
    marks << mark;
  }
  return marks;
}

TEST(VbSyntaxHighlighterTest, ColoursKeywordsCommentsAndStrings) {
  const struct {
    QStringList lines;
    QStringList marks;
  } cases[] = {
      {{"Dim s As String ' Text"}, {"kkk...kk.kkkkkk.cccccc"}},
      {{"x = \"a ' b\" & y"}, {"....sssssss...."}},
      {{"s = \"a\"\"b\" + \"c"}, {"....ssssss...ss"}},
      {{"Rem Kommentar"}, {"ccccccccccccc"}},
      {{"x = 1: Rem c"}, {".......ccccc"}},
      {{"x = 1:Rem"}, {"......ccc"}},
      {{"Remark = 1"}, {".........."}},
      {{"x = y.End + Me.Next"}, {"............kk....."}},
      {{"#If DEBUGMODUS Then"}, {"kkk............kkkk"}},
      {{"if x then end if"}, {"kk...kkkk.kkk.kk"}},
      // A comment goes on over a line that ends in " _".
      {{"' eins _", "zwei", "Dim"}, {"cccccccc", "cccc", "kkk"}},
      // Rem on a line that goes on from the previous one is no comment.
      {{"x = a + _", "Rem"}, {".........", "..."}},
      {{"Call f(\"_\") _", "Rem b"}, {"kkkk...sss...", "....."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Marks(c.lines), c.marks) << c.lines.join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace qorvex::qt
