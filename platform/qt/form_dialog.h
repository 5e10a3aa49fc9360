// The dialog that shows a form (the progress form of a run): a top-level
// window at the form's place on the screen, framed as its style says (a
// fixed dialog without a control box has neither a close, a minimise nor a
// maximise button), with views of the form's controls. Shown modeless, it
// is owned by the window of its owner control. Esc presses the form's cancel
// button; a form without a control box cannot be closed from its frame.
#pragma once

#include <QDialog>

#include "platform/controls/form.h"
#include "platform/qt/control_windows.h"

namespace qorvex::qt {

class FormDialog : public QDialog, public ControlObserver {
 public:
  FormDialog(Form& form, const ControlWindows& owners);

  Form* Bound() const { return form_; }
  void ControlChanged(Control& control, const ControlChange& change) override;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyStyle();
  void Place();
  void ShowAsForm();

  Form* form_;  // null once the form has gone
  const ControlWindows& owners_;
};

// The window flags of a form's frame.
Qt::WindowFlags FrameFlags(const FormStyle& style);

}  // namespace qorvex::qt
