#include "platform/qt/code_editor.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace qorvex::qt {
namespace {

constexpr int kTabWidth = 4;  // the IDE's default tab width, in characters
constexpr int kGutterPadding = 6;

// The line-number gutter: paints through its editor.
class Gutter : public QWidget {
 public:
  explicit Gutter(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return QSize(editor_->GutterWidth(), 0); }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintGutter(event); }

 private:
  CodeEditor* editor_;
};

// Characters that QTextDocument takes as the end of a block or of a line
// would break the numbering: they are shown as the replacement character.
QString WithoutBreaks(QString line) {
  line.replace(QChar::ParagraphSeparator, QChar::ReplacementCharacter);
  line.replace(QChar::LineSeparator, QChar::ReplacementCharacter);
  return line;
}

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
  setReadOnly(true);
  // Read-only, but with a caret that the keyboard moves, as in the IDE.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * kTabWidth);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::UpdateGutter);
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ExtendScrollRange(); });
  UpdateGutterWidth();
}

void CodeEditor::SetLines(const QStringList& lines) {
  QStringList shown;
  shown.reserve(lines.size());
  for (const QString& line : lines) shown.push_back(WithoutBreaks(line));
  line_count_ = lines.size();
  setPlainText(shown.join(QLatin1Char('\n')));
  UpdateGutterWidth();
}

int CodeEditor::TopLine() const { return firstVisibleBlock().blockNumber() + 1; }

void CodeEditor::SetTopLine(int line) {
  // Without wrapping, the scroll bar counts lines.
  verticalScrollBar()->setValue(std::max(line, 1) - 1);
}

// QPlainTextEdit ends its scroll range where the last line reaches the
// bottom, so no line of the last screenful could be the first one shown: a
// procedure near the end of its module would open with its header further
// down. Each time it sets the range, the range is taken on to the last line.
void CodeEditor::ExtendScrollRange() {
  const int last = std::max(document()->blockCount() - 1, 0);
  if (verticalScrollBar()->maximum() != last) verticalScrollBar()->setMaximum(last);
}

int CodeEditor::GutterWidth() const {
  int digits = 1;
  for (qsizetype n = std::max<qsizetype>(line_count_, 1); n >= 10; n /= 10) ++digits;
  return 2 * kGutterPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void CodeEditor::UpdateGutterWidth() { setViewportMargins(GutterWidth(), 0, 0, 0); }

void CodeEditor::UpdateGutter(const QRect& rect, int dy) {
  if (dy != 0) {
    gutter_->scroll(0, dy);
  } else {
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  }
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect inner = contentsRect();
  gutter_->setGeometry(QRect(inner.left(), inner.top(), GutterWidth(), inner.height()));
}

void CodeEditor::PaintGutter(QPaintEvent* event) {
  QPainter painter(gutter_);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.setFont(font());
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int line_height = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.blockNumber() >= line_count_) break;
    if (block.isVisible() && bottom >= event->rect().top()) {
      painter.drawText(0, top, gutter_->width() - kGutterPadding, line_height, Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    }
    block = block.next();
    top = bottom;
  }
}

}  // namespace qorvex::qt
