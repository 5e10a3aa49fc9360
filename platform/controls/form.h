// A form: caption, place and size, shown modeless with an owner, repainted,
// unloaded. Its cancel button is the one that Esc presses.
#pragma once

#include <string>

#include "platform/controls/control.h"
#include "platform/controls/simple_controls.h"

namespace qorvex {

class Form : public Control {
 public:
  Form() { SetVisible(false); }

  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption);

  // Shown modeless; `owner` is the window that owns it (may be null).
  void ShowModeless(const Control* owner);
  const Control* Owner() const { return owner_; }
  bool Shown() const { return Visible() && !unloaded_; }
  void Refresh();
  int Repaints() const { return repaints_; }
  void Unload();
  bool Unloaded() const { return unloaded_; }

  void SetCancelButton(CommandButton* button) { cancel_button_ = button; }
  // The Esc key while the form is shown: presses the cancel button.
  void PressEscape();

 private:
  std::u16string caption_;
  const Control* owner_ = nullptr;
  CommandButton* cancel_button_ = nullptr;
  int repaints_ = 0;
  bool unloaded_ = false;
};

}  // namespace qorvex
