// Base of the in-memory controls: the state every control shares (enabled,
// visible, place and size in twips) and the optional observer that a host
// (the Qt layer) uses to mirror changes. Without an observer a control is
// complete; tests and the command line use it as it is.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace qorvex {

class ControlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ControlChange {
  kEnabled,
  kVisible,
  kGeometry,
  kCaption,
  kEntries,
  kSelection,
  kColumns,
  kRows,
  kCells,
  kSort,
  kValue,
  kShown,
  kRepaint,
};

class Control;

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(Control& control, ControlChange change) = 0;
};

class Control {
 public:
  virtual ~Control() = default;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);

  void SetObserver(ControlObserver* observer) { observer_ = observer; }
  ControlObserver* Observer() const { return observer_; }

 protected:
  void Notify(ControlChange change) {
    if (observer_ != nullptr) observer_->ControlChanged(*this, change);
  }

 private:
  bool enabled_ = true;
  bool visible_ = true;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  ControlObserver* observer_ = nullptr;
};

}  // namespace qorvex
