// Drop-down list state.
#include "platform/controls/combo_box.h"

namespace qorvex {

void ComboBox::Clear() {
  entries_.clear();
  list_index_ = -1;
  Notify(ControlChange::kEntries);
}

void ComboBox::AddItem(std::u16string text) {
  entries_.push_back(std::move(text));
  Notify(ControlChange::kEntries);
}

void ComboBox::RemoveItem(int64_t index) {
  if (index < 0 || index >= ListCount()) throw ControlError("invalid list index");
  entries_.erase(entries_.begin() + index);
  if (list_index_ == index) {
    list_index_ = -1;
  } else if (list_index_ > index) {
    --list_index_;
  }
  Notify(ControlChange::kEntries);
}

const std::u16string& ComboBox::List(int64_t index) const {
  if (index < 0 || index >= ListCount()) throw ControlError("invalid list index");
  return entries_[static_cast<size_t>(index)];
}

void ComboBox::SetList(int64_t index, std::u16string text) {
  if (index < 0 || index >= ListCount()) throw ControlError("invalid list index");
  entries_[static_cast<size_t>(index)] = std::move(text);
  Notify(ControlChange::kEntries);
}

void ComboBox::SetListIndex(int64_t index) {
  if (index < -1 || index >= ListCount()) throw ControlError("invalid list index");
  list_index_ = index;
  Notify(ControlChange::kSelection);
  if (OnClick) OnClick();
}

}  // namespace qorvex
