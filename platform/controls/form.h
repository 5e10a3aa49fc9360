// A form: caption, border style, place and size, its controls, shown
// modeless with an owner, repainted, unloaded. Its cancel button is the one
// that Esc presses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/simple_controls.h"

namespace qorvex {

// Border styles, as the form holds them.
enum : int16_t { kBorderSizable = 2, kBorderFixedDialog = 3 };

// The frame a host draws around the form; a new form is a sizable window
// with all its buttons, listed in the task bar.
struct FormStyle {
  int16_t BorderStyle = kBorderSizable;
  bool ControlBox = true;  // the system menu and the close button
  bool MinButton = true;
  bool MaxButton = true;
  bool ShowInTaskbar = true;
  bool operator==(const FormStyle&) const = default;
};

class Form : public Control {
 public:
  Form() { SetVisible(false); }

  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption);
  const FormStyle& Style() const { return style_; }
  void SetStyle(const FormStyle& style);

  // The form's controls, in the order they were added: what a host builds
  // widgets for. The form does not own them.
  void AddControl(Control& control) { controls_.push_back(&control); }
  const std::vector<Control*>& Controls() const { return controls_; }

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
  FormStyle style_;
  std::vector<Control*> controls_;
  const Control* owner_ = nullptr;
  CommandButton* cancel_button_ = nullptr;
  int repaints_ = 0;
  bool unloaded_ = false;
};

}  // namespace qorvex
