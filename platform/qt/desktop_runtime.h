// The user-interface runtime that documents run on in the desktop host: a
// UiRuntime whose services are the Qt ones, the screen sized as the
// primary screen, and the registry of the windows that show documents.
#pragma once

#include "platform/controls/runtime.h"
#include "platform/qt/control_windows.h"
#include "platform/qt/desktop_services.h"

namespace qorvex::qt {

class DesktopRuntime {
 public:
  DesktopRuntime();
  DesktopRuntime(const DesktopRuntime&) = delete;
  DesktopRuntime& operator=(const DesktopRuntime&) = delete;

  UiRuntime& Runtime() { return runtime_; }
  ControlWindows& Windows() { return windows_; }
  const FormDialogs& Forms() const { return forms_; }
  const WindowRepaintLock& Repaint() const { return repaint_; }

 private:
  UiRuntime runtime_;
  ControlWindows windows_;
  QtEventPump events_;
  QtMessageBoxes messages_;
  WindowRepaintLock repaint_{windows_};
  FormDialogs forms_{windows_};
  ScreenCursor cursor_{runtime_.screen};
};

}  // namespace qorvex::qt
