// Shared state of all controls, and the pairing of controls and observers.
#include "platform/controls/control.h"

namespace qorvex {

// Stores the shared control state and keeps two pointers in step: a control's observer_ and its
// entry in that observer's observed_. SetObserver changes both sides; this destructor only nulls
// observer_, since erasing would alter the list it walks. Setters store first, then notify.
ControlObserver::~ControlObserver() {
  for (Control* control : observed_) control->observer_ = nullptr;
}

Control::~Control() {
  Notify(ControlChange::kDestroyed);
  SetObserver(nullptr);  // the observer may have detached itself already
}

void Control::SetObserver(ControlObserver* observer) {
  if (observer_ == observer) return;
  // The old observer must forget this control before observer_ is overwritten, or its destructor
  // would later write to a control that may be gone.
  if (observer_ != nullptr) std::erase(observer_->observed_, this);
  observer_ = observer;
  if (observer_ != nullptr) observer_->observed_.push_back(this);
}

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

void Control::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  SizeSet();
}

void Control::SetWidth(double width) {
  width_ = width;
  SizeSet();
}

void Control::SetHeight(double height) {
  height_ = height;
  SizeSet();
}

void Control::SizeSet() {
  Notify(ControlChange::kGeometry);
  Resized();
}

}  // namespace qorvex
