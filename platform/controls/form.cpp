// Form state.
#include "platform/controls/form.h"

namespace qorvex {

void Form::SetCaption(std::u16string caption) {
  caption_ = std::move(caption);
  Notify(ControlChange::kCaption);
}

void Form::SetStyle(const FormStyle& style) {
  style_ = style;
  Notify(ControlChange::kStyle);
}

void Form::ShowModeless(const Control* owner) {
  owner_ = owner;
  unloaded_ = false;
  SetVisible(true);
  Notify(ControlChange::kShown);
}

void Form::Refresh() {
  ++repaints_;
  Notify(ControlChange::kRepaint);
}

void Form::Unload() {
  unloaded_ = true;
  SetVisible(false);
  Notify(ControlChange::kShown);
}

void Form::PressEscape() {
  // Only a form on the screen has the focus that the key goes to.
  if (Shown() && cancel_button_ != nullptr) cancel_button_->Press();
}

}  // namespace qorvex
