// A read-only view of code lines in a monospace font, with the lines'
// numbers in a gutter on the left. Line n of the view is block n - 1 of its
// document; the gutter numbers exactly the lines it was given.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace qorvex::qt {

class CodeEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit CodeEditor(QWidget* parent = nullptr);

  // Shows these lines, numbered from 1.
  void SetLines(const QStringList& lines);
  qsizetype LineCount() const { return line_count_; }

  // The first line the view shows (1-based).
  int TopLine() const;
  // Scrolls so that `line` is the first one shown. Any line can be, the
  // last one too: the view scrolls on past the end of the code, leaving
  // empty room below it.
  void SetTopLine(int line);

  int GutterWidth() const;
  // Paints the gutter; called by the gutter widget.
  void PaintGutter(QPaintEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  void ExtendScrollRange();

  QWidget* gutter_;
  qsizetype line_count_ = 0;
};

}  // namespace qorvex::qt
