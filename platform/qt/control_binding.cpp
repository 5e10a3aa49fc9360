/*
 * Copies a control's geometry, enabled state and visibility to its widget, once in the constructor
 * and then on each matching notice; notices of other kinds go to the view's handler.
 */
#include "platform/qt/control_binding.h"

#include <QMessageBox>
#include <exception>

#include "platform/qt/twips.h"

namespace qorvex::qt {

ControlBinding::ControlBinding(Control& control, QWidget& widget, Handler changed)
    : control_(&control), widget_(widget), changed_(std::move(changed)) {
  control.SetObserver(this);
  Place();
  widget_.setEnabled(control.Enabled());
  widget_.setVisible(control.Visible());
}

void ControlBinding::ControlChanged(Control&, const ControlChange& change) {
  switch (change.kind) {
    case ControlChange::kEnabled:
      widget_.setEnabled(control_->Enabled());
      return;
    case ControlChange::kVisible:
      widget_.setVisible(control_->Visible());
      return;
    case ControlChange::kGeometry:
      Place();
      return;
    case ControlChange::kDestroyed:
      // The handler runs while Bound() still returns the control; the pointer is cleared
      // afterwards, so a later user action finds null.
      if (changed_) changed_(change);
      control_ = nullptr;
      return;
    default:
      if (changed_) changed_(change);
  }
}

void ControlBinding::Place() {
  widget_.setGeometry(PixelRect(*control_, widget_.logicalDpiX(), widget_.logicalDpiY()));
}

void RunUserAction(QWidget* widget, const std::function<void()>& action) {
  try {
    // Only exceptions derived from std::exception are caught below; anything else thrown passes
    // through to the caller.
    action();
  } catch (const std::exception& error) {
    QMessageBox::critical(widget, QString(), QString::fromUtf8(error.what()));
  }
}

}  // namespace qorvex::qt
