// Drop-down list state.
#include "platform/controls/combo_box.h"

namespace qorvex {

// Holds the entries and the selected index of a drop-down list and reports each change. Where
// entries go, the observer hears of that first and SelectionMoved corrects the index afterwards,
// so ListIndex() still holds the old value during the entry notice. Only SetListIndex raises
// OnClick.
void ComboBox::Clear() {
  if (entries_.empty()) return;  // nor is an entry selected then
  entries_.clear();
  Notify(ControlChange::kEntriesCleared);
  SelectionMoved(-1);
}

void ComboBox::AddItem(std::u16string text) {
  entries_.push_back(std::move(text));
  Notify(ControlChange::kEntryInserted, ListCount() - 1);
}

void ComboBox::RemoveItem(int64_t index) {
  if (index < 0 || index >= ListCount()) throw ControlError("invalid list index");
  entries_.erase(entries_.begin() + index);
  Notify(ControlChange::kEntryRemoved, index);
  // With entry 3 selected, removing entry 1 moves the selection to 2, removing 3 moves it to -1,
  // and removing 5 leaves it alone.
  if (list_index_ == index) {
    SelectionMoved(-1);
  } else if (list_index_ > index) {
    SelectionMoved(list_index_ - 1);
  }
}

const std::u16string& ComboBox::List(int64_t index) const {
  if (index < 0 || index >= ListCount()) throw ControlError("invalid list index");
  return entries_[static_cast<size_t>(index)];
}

void ComboBox::SetList(int64_t index, std::u16string text) {
  if (index < 0 || index >= ListCount()) throw ControlError("invalid list index");
  entries_[static_cast<size_t>(index)] = std::move(text);
  Notify(ControlChange::kEntryChanged, index);
}

void ComboBox::SetListIndex(int64_t index) {
  if (index < -1 || index >= ListCount()) throw ControlError("invalid list index");
  list_index_ = index;
  // Sent before the click, and also when this index was selected already.
  Notify(ControlChange::kSelection, index);
  if (OnClick) OnClick();
}

void ComboBox::SelectionMoved(int64_t index) {
  if (list_index_ == index) return;
  list_index_ = index;
  Notify(ControlChange::kSelection, index);
}

}  // namespace qorvex
