// Progress bar with single-precision minimum, maximum and value. Like the
// control it stands in for, it refuses a maximum not above the minimum and a
// value outside the range.
#pragma once

#include "platform/controls/control.h"

namespace qorvex {

class ProgressBar : public Control {
 public:
  float Min() const { return min_; }
  float Max() const { return max_; }
  float Value() const { return value_; }
  void SetMax(float max);
  void SetValue(float value);

 private:
  float min_ = 0;
  float max_ = 100;
  float value_ = 0;
};

}  // namespace qorvex
