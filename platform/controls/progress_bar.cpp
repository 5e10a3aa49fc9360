// Progress bar state.
#include "platform/controls/progress_bar.h"

namespace qorvex {

// The negated comparison also refuses NaN. A value above the new maximum is lowered before Notify:
// at 80, SetMax(50) leaves 50.
void ProgressBar::SetMax(float max) {
  if (!(max > min_)) throw ControlError("invalid property value: progress maximum");
  max_ = max;
  if (value_ > max_) value_ = max_;
  Notify(ControlChange::kValue);
}

void ProgressBar::SetValue(float value) {
  if (!(value >= min_ && value <= max_)) throw ControlError("invalid property value: progress value");
  value_ = value;
  Notify(ControlChange::kValue);
}

}  // namespace qorvex
