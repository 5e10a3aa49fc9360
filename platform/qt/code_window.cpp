#include "platform/qt/code_window.h"

#include <QMdiArea>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <algorithm>
#include <limits>

#include "platform/qt/code_editor.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/vb_syntax_highlighter.h"

namespace qorvex::qt {
namespace {

QStringList CodeLines(const CodeModule& code) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(code.CountOfLines()));
  for (int64_t l = 1; l <= code.CountOfLines(); ++l) lines.push_back(ToQString(code.Line(l)));
  return lines;
}

// Saturates instead of wrapping: -3 gives 0 and 5000000000 gives the largest int.
int ToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// The document position of (line, column), 1-based, within the text.
int PositionOf(const QTextDocument& document, int64_t line, int64_t column) {
  const int last = document.blockCount();
  const QTextBlock block = document.findBlockByNumber(std::clamp(ToInt(line), 1, last) - 1);
  // A block's length counts its separator, so the caret may stand just past the last character: in
  // "abc", length 4, column 9 becomes index 3. An empty line has length 1 and gives index 0.
  const int column_index = std::clamp(ToInt(column), 1, block.length()) - 1;
  return block.position() + column_index;
}

// A code window shown for the first time takes most of the area, and no
// less than a screenful of code.
QSize FirstSize(const QMdiArea& area) {
  const QSize inner = area.viewport()->size();
  // In an area 600 wide, nine tenths is 540, so the floor of 640 wins; at 1000 wide the window
  // gets 900.
  return QSize(std::max(640, inner.width() * 9 / 10), std::max(420, inner.height() * 9 / 10));
}

// `window` moved, and made smaller where it must, to lie inside `room`.
QRect Inside(QRect window, const QRect& room) {
  window.setSize(window.size().boundedTo(room.size()));
  window.moveLeft(std::clamp(window.left(), room.left(), room.right() + 1 - window.width()));
  window.moveTop(std::clamp(window.top(), room.top(), room.bottom() + 1 - window.height()));
  return window;
}

}  // namespace

CodeWindow::CodeWindow(const VBProject& project, const VBComponent& component, QWidget* parent)
    : QMdiSubWindow(parent), editor_(new CodeEditor(this)) {
  // Closing hides the window; it stays for the code pane until its
  // component leaves the environment.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
  new VbSyntaxHighlighter(editor_->document());
  editor_->SetLines(CodeLines(component.CodeModule()));
  setWidget(editor_);
  UpdateTitle(project, component);
}

void CodeWindow::UpdateTitle(const VBProject& project, const VBComponent& component) {
  setWindowTitle(ToQString(project.Name()) + QStringLiteral(" - ") + ToQString(component.Name()) +
                 QStringLiteral(" (Code)"));
}

void CodeWindow::SetSelection(int64_t start_line, int64_t start_column, int64_t end_line,
                              int64_t end_column) {
  const QTextDocument& document = *editor_->document();
  QTextCursor cursor(editor_->document());
  cursor.setPosition(PositionOf(document, start_line, start_column));
  // The first call moved anchor and caret together; KeepAnchor moves the caret alone, so an end
  // before the start selects backwards.
  cursor.setPosition(PositionOf(document, end_line, end_column), QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

void CodeWindow::SetTopLine(int64_t line) { editor_->SetTopLine(ToInt(line)); }

void CodeWindow::ShowInFront() {
  QMdiArea* area = mdiArea();
  if (!sized_ && area != nullptr) {
    resize(FirstSize(*area));
    sized_ = true;
  }
  show();
  if (area != nullptr) {
    // Wherever the area's placement put it, and however the docks have
    // narrowed the area since: all of it in sight.
    if (!isMaximized() && !isMinimized()) setGeometry(Inside(geometry(), area->viewport()->rect()));
    area->setActiveSubWindow(this);
  }
  raise();
}

void CodeWindow::Focus() {
  ShowInFront();
  // Key input goes to the focus widget of the active top-level window, so that window is activated
  // too.
  if (QWidget* top = window()) top->activateWindow();
  editor_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qorvex::qt
