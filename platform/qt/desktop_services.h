// The user-interface services of the desktop host, each the Qt side of an
// interface of the controls layer: pending events processed at the
// engine's poll points, message boxes, a window's repainting suspended, the
// forms a document creates, and the screen's mouse pointer.
#pragma once

#include <QPointer>
#include <chrono>
#include <map>

#include "platform/controls/runtime.h"
#include "platform/qt/control_windows.h"
#include "platform/qt/form_dialog.h"

namespace qorvex::qt {

// DoEvents: Qt's pending events, processed at most once an interval. The
// engine polls after every member and every tenth line, some hundred
// thousand times a second, far more often than a window needs to repaint or
// a click needs to be noticed; even reading the clock at every poll would
// cost the run a few per cent, so the clock is read at every kPollsPerLook-th.
class QtEventPump : public EventPump {
 public:
  static constexpr std::chrono::milliseconds kInterval{20};
  static constexpr int kPollsPerLook = 32;
  void DoEvents() override;

 private:
  int polls_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

// MsgBox: a modal QMessageBox with an OK button, the information icon where
// the style asks for it, and the given title or else the application's.
class QtMessageBoxes : public MessageBoxService {
 public:
  void Show(const std::u16string& text, int32_t style, const std::u16string& title) override;
};

// LockWindowUpdate: one window at a time has its repainting suspended; a
// window of a control that has none is locked in name only.
class WindowRepaintLock : public RepaintLock {
 public:
  explicit WindowRepaintLock(const ControlWindows& windows) : windows_(windows) {}
  void LockWindowUpdate(const Control* window) override;
  const Control* Locked() const { return locked_; }

 private:
  const ControlWindows& windows_;
  const Control* locked_ = nullptr;
};

// The forms a document creates: a dialog each, made when the form is
// created and closed when it is freed.
class FormDialogs : public FormObserver {
 public:
  explicit FormDialogs(const ControlWindows& owners) : owners_(owners) {}
  ~FormDialogs() override;
  void FormCreated(Form& form) override;
  void FormClosed(Form& form) override;
  // The dialog of that form, or null.
  FormDialog* DialogOf(const Form& form) const;

 private:
  const ControlWindows& owners_;
  std::map<const Form*, QPointer<FormDialog>> dialogs_;
};

// The screen's mouse pointer: the hourglass is the application's override
// cursor while it is set.
class ScreenCursor : public ControlObserver {
 public:
  explicit ScreenCursor(Screen& screen);
  ~ScreenCursor() override;
  void ControlChanged(Control& control, const ControlChange& change) override;

 private:
  void Show(bool hourglass);
  bool overridden_ = false;
};

}  // namespace qorvex::qt
