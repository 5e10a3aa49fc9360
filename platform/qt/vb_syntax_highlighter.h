// Plain colouring of Visual Basic code as the IDE's code window shows it:
// keywords, comments (an apostrophe, or Rem where a statement begins) and
// string literals. A comment or a logical line that goes on with " _" is
// carried into the next line through the block state.
#pragma once

#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace qorvex::qt {

class VbSyntaxHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit VbSyntaxHighlighter(QTextDocument* document);

  static const QColor kKeywordColour;
  static const QColor kCommentColour;
  static const QColor kStringColour;

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat keyword_;
  QTextCharFormat comment_;
  QTextCharFormat string_;
};

}  // namespace qorvex::qt
