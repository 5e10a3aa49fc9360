// Tab strip state.
#include "platform/controls/tab_strip.h"

namespace qorvex {

void TabStrip::AddTab(std::u16string caption) {
  tabs_.push_back(std::move(caption));
  // TabCount() is read after the push, so it is the new tab's 1-based index.
  Notify(ControlChange::kEntryInserted, TabCount());
}

const std::u16string& TabStrip::TabCaption(int64_t index) const {
  if (index < 1 || index > TabCount()) throw ControlError("invalid tab index");
  return tabs_[static_cast<size_t>(index - 1)];
}

void TabStrip::Select(int64_t index) {
  if (index < 1 || index > TabCount()) throw ControlError("invalid tab index");
  // Set before both calls, so OnClick already reads the new index; reselecting the current tab
  // raises it too.
  selected_ = index;
  Notify(ControlChange::kSelection, index);
  if (OnClick) OnClick();
}

}  // namespace qorvex
