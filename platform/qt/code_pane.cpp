/*
 * Passes each call on a code pane or its window handle to the code window, through a QPointer that
 * Qt sets to null when the window is destroyed.
 */
#include "platform/qt/code_pane.h"

namespace qorvex::qt {

void CodeWindowHandle::SetVisible(bool visible) {
  if (!window_) return;
  if (visible) {
    window_->ShowInFront();
  } else {
    window_->hide();
  }
}

void CodeWindowHandle::SetFocus() {
  if (window_) window_->Focus();
}

// Closing only hides this window, so SetVisible can show it again later.
void CodeWindowHandle::Close() {
  if (window_) window_->close();
}

void CodeWindowPane::SetSelection(int64_t start_line, int64_t start_column, int64_t end_line,
                                  int64_t end_column) {
  if (window_) window_->SetSelection(start_line, start_column, end_line, end_column);
}

void CodeWindowPane::SetTopLine(int64_t line) {
  if (window_) window_->SetTopLine(line);
}

void CodeWindowPane::Show() {
  if (window_) window_->ShowInFront();
}

}  // namespace qorvex::qt
