#include "platform/qt/form_dialog.h"

#include <QCloseEvent>

#include "platform/qt/control_views.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_frame_hints.h"

namespace qorvex::qt {

Qt::WindowFlags FrameFlags(const FormStyle& style) {
  // A form kept out of the task bar is a tool window to the window manager:
  // out of the task bar, and without minimise and maximise buttons, which
  // window managers give dialogs whatever their hints ask.
  Qt::WindowFlags flags = (style.ShowInTaskbar ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint;
  if (style.ControlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (style.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

FormDialog::FormDialog(Form& form, const ControlWindows& owners)
    : QDialog(nullptr), form_(&form), owners_(owners) {
  setModal(false);
  setWindowTitle(ToQString(form.Caption()));
  ApplyStyle();
  for (Control* control : form.Controls()) MakeControlView(*control, this);
  form.SetObserver(this);
  Place();
  // A form shown before this dialog observed it sends no further notice, so its state is asked
  // here.
  if (form.Shown()) ShowAsForm();
}

void FormDialog::ControlChanged(Control&, const ControlChange& change) {
  switch (change.kind) {
    case ControlChange::kCaption:
      setWindowTitle(ToQString(form_->Caption()));
      break;
    case ControlChange::kStyle:
      ApplyStyle();
      if (form_->Shown()) show();  // new flags hide a window
      break;
    case ControlChange::kGeometry:
      Place();
      break;
    case ControlChange::kShown:
    case ControlChange::kVisible:
      if (form_->Shown()) {
        ShowAsForm();
      } else {
        hide();
      }
      break;
    case ControlChange::kRepaint:
      repaint();
      break;
    case ControlChange::kDestroyed:
      // Cleared first, because reject and closeEvent test it before they use the form.
      form_ = nullptr;
      hide();
      break;
    default:
      break;
  }
}

void FormDialog::ApplyStyle() { setWindowFlags(FrameFlags(form_->Style())); }

void FormDialog::Place() {
  const QRect rect = PixelRect(*form_, logicalDpiX(), logicalDpiY());
  if (form_->Style().BorderStyle == kBorderFixedDialog) {
    setFixedSize(rect.size());
  } else {
    resize(rect.size());
  }
  move(rect.topLeft());
}

void FormDialog::ShowAsForm() {
  // Giving a visible window a new parent would hide it.
  if (isVisible()) return;
  ControlWindow* owner = owners_.WindowOf(form_->Owner());
  if (owner != nullptr && parentWidget() != owner->Widget()) {
    // setParent takes the flags anew and moves the widget, hence the second Place.
    setParent(owner->Widget(), FrameFlags(form_->Style()));
    Place();
  }
  show();
}

void FormDialog::showEvent(QShowEvent* event) {
  // Before the window manager sees the window: a form without a control box
  // gets a title bar alone from window managers that ignore Qt's flags.
  if (form_ != nullptr && !form_->Style().ControlBox) {
    AskForFrame(*this, FrameButtons::kNone, form_->Style().ShowInTaskbar);
  }
  QDialog::showEvent(event);
}

void FormDialog::reject() {
  if (form_ != nullptr) form_->PressEscape();
}

void FormDialog::closeEvent(QCloseEvent* event) {
  // The frame's close button, where there is one, is Esc's twin.
  event->ignore();
  if (form_ != nullptr && form_->Style().ControlBox) form_->PressEscape();
}

}  // namespace qorvex::qt
