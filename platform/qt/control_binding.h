// The tie between an in-memory control and the Qt widget that shows it: the
// widget takes the control's place and size (twips to pixels at the
// widget's logical dpi), its enabled state and its visibility when the
// binding is made and on every change after; every other notice goes to
// the view's handler. The control's state stays the truth: the widget only
// mirrors it, and user actions go back to the control. Either side may go
// first; once the control has gone, Bound() is null.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/controls/control.h"

namespace qorvex::qt {

class ControlBinding : public ControlObserver {
 public:
  using Handler = std::function<void(const ControlChange& change)>;
  ControlBinding(Control& control, QWidget& widget, Handler changed = {});

  template <class T>
  T* Bound() const {
    return static_cast<T*>(control_);
  }
  void ControlChanged(Control& control, const ControlChange& change) override;

 private:
  void Place();

  Control* control_;
  QWidget& widget_;
  Handler changed_;
};

// Runs a user action's handler of the document; what it throws is shown in
// a message box over `widget` instead of escaping into Qt's event loop.
void RunUserAction(QWidget* widget, const std::function<void()>& action);

}  // namespace qorvex::qt
