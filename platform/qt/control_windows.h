// The windows that show document controls (a tool window's content shows
// its document), by the control: what suspending a window's repainting and
// owning a form need to find.
#pragma once

#include <QWidget>
#include <map>

#include "platform/controls/control.h"

namespace qorvex::qt {

class ControlWindow {
 public:
  virtual ~ControlWindow() = default;
  virtual QWidget* Widget() = 0;
  // LockWindowUpdate on the window's control, and its release.
  virtual void SuspendRepaint() = 0;
  virtual void ResumeRepaint() = 0;
};

class ControlWindows {
 public:
  void Register(const Control& control, ControlWindow& window) { windows_[&control] = &window; }
  void Unregister(const Control& control) { windows_.erase(&control); }
  // The window of that control, or null.
  ControlWindow* WindowOf(const Control* control) const {
    auto it = windows_.find(control);
    return it == windows_.end() ? nullptr : it->second;
  }

 private:
  std::map<const Control*, ControlWindow*> windows_;
};

}  // namespace qorvex::qt
