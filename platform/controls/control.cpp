// Shared state of all controls.
#include "platform/controls/control.h"

namespace qorvex {

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify(ControlChange::kEnabled);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify(ControlChange::kVisible);
}

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(ControlChange::kGeometry);
}

void Control::SetWidth(int32_t width) {
  width_ = width;
  Notify(ControlChange::kGeometry);
}

void Control::SetHeight(int32_t height) {
  height_ = height;
  Notify(ControlChange::kGeometry);
}

}  // namespace qorvex
