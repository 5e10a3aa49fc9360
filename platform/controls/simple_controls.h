// Label and command button.
#pragma once

#include <functional>
#include <string>

#include "platform/controls/control.h"

namespace qorvex {

class Label : public Control {
 public:
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Notify(ControlChange::kCaption);
  }

 private:
  std::u16string caption_;
};

class CommandButton : public Control {
 public:
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Notify(ControlChange::kCaption);
  }
  // The handler the document binds to the button's click.
  std::function<void()> OnClick;
  // What a user's click does: nothing while the button is disabled.
  void Press() {
    if (Enabled() && OnClick) OnClick();
  }

 private:
  std::u16string caption_;
};

}  // namespace qorvex
