/*
 * Answers the calls of the controls layer with Qt windows, events and cursors. The classes do not
 * call each other; each keeps the little state it needs to drop repeated calls or find its window
 * again.
 */
#include "platform/qt/desktop_services.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

// The clock is read at polls 0, 32, 64 and so on. The time is noted before the events run, so a
// poll from inside a handler returns at once until the interval is over.
void QtEventPump::DoEvents() {
  if (polls_++ % kPollsPerLook != 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_ < kInterval) return;
  last_ = now;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtMessageBoxes::Show(const std::u16string& text, int32_t style, const std::u16string& title) {
  const QMessageBox::Icon icon =
      (style & kVbInformation) != 0 ? QMessageBox::Information : QMessageBox::NoIcon;
  QMessageBox box(icon,
                  title.empty() ? QGuiApplication::applicationDisplayName() : ToQString(title),
                  ToQString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void WindowRepaintLock::LockWindowUpdate(const Control* window) {
  if (window == locked_) return;
  // Windows knows one locked window: locking another releases the first.
  if (ControlWindow* previous = windows_.WindowOf(locked_)) previous->ResumeRepaint();
  locked_ = window;
  if (ControlWindow* next = windows_.WindowOf(locked_)) next->SuspendRepaint();
}

FormDialogs::~FormDialogs() {
  // The pointer is null where Qt has already destroyed the dialog, and deleting null does nothing.
  for (auto& [form, dialog] : dialogs_) delete dialog.data();
}

void FormDialogs::FormCreated(Form& form) { dialogs_[&form] = new FormDialog(form, owners_); }

void FormDialogs::FormClosed(Form& form) {
  auto it = dialogs_.find(&form);
  if (it == dialogs_.end()) return;
  if (FormDialog* dialog = it->second) {
    dialog->hide();
    dialog->deleteLater();  // a handler of its own may be on the stack
  }
  // Erased at once, so DialogOf finds none while the hidden dialog still waits for its deletion.
  dialogs_.erase(it);
}

FormDialog* FormDialogs::DialogOf(const Form& form) const {
  auto it = dialogs_.find(&form);
  return it == dialogs_.end() ? nullptr : it->second.data();
}

ScreenCursor::ScreenCursor(Screen& screen) {
  screen.SetObserver(this);
  Show(screen.MousePointer() == kMousePointerHourglass);
}

ScreenCursor::~ScreenCursor() { Show(false); }

void ScreenCursor::ControlChanged(Control& control, const ControlChange& change) {
  if (change.kind == ControlChange::kMousePointer) {
    Show(static_cast<Screen&>(control).MousePointer() == kMousePointerHourglass);
  }
}

void ScreenCursor::Show(bool hourglass) {
  // Qt stacks override cursors: each one set needs exactly one restore, so a repeated state must
  // not get through.
  if (hourglass == overridden_) return;
  overridden_ = hourglass;
  if (hourglass) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace qorvex::qt
