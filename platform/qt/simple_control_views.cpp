/*
 * Copies a control's caption or value into its widget at construction and again on each matching
 * change the binding reports; a click goes the other way, to the control's Press. For the progress
 * bar, ValueSet notes the newest step and ShowValue displays it, at once or when the single-shot
 * timer fires.
 */
#include "platform/qt/simple_control_views.h"

#include <cmath>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

LabelView::LabelView(Label& label, QWidget* parent)
    : QLabel(ToQString(label.Caption()), parent),
      binding_(label, *this, [this, &label](const ControlChange& change) {
        if (change.kind == ControlChange::kCaption) setText(ToQString(label.Caption()));
      }) {}

CommandButtonView::CommandButtonView(CommandButton& button, QWidget* parent)
    : QPushButton(ToQString(button.Caption()), parent),
      binding_(button, *this, [this, &button](const ControlChange& change) {
        if (change.kind == ControlChange::kCaption) setText(ToQString(button.Caption()));
      }) {
  connect(this, &QPushButton::clicked, this, [this] {
    // Without a bound control the click does nothing.
    if (auto* pressed = binding_.Bound<CommandButton>()) {
      RunUserAction(this, [pressed] { pressed->Press(); });
    }
  });
}

ProgressBarView::ProgressBarView(ProgressBar& bar, QWidget* parent)
    : QProgressBar(parent), binding_(bar, *this, [this, &bar](const ControlChange& change) {
        if (change.kind == ControlChange::kValue) ValueSet(bar);
      }) {
  setRange(0, kSteps);
  setTextVisible(false);
  later_.setSingleShot(true);
  connect(&later_, &QTimer::timeout, this, [this] { ShowValue(); });
  pending_ = Steps(bar);
  ShowValue();
}

int ProgressBarView::Steps(const ProgressBar& bar) const {
  const double share = (bar.Value() - bar.Min()) / (bar.Max() - bar.Min());
  // With a range of 0 to 400, the value 100 is step 250 of 1000.
  return static_cast<int>(std::lround(share * kSteps));
}

void ProgressBarView::ValueSet(const ProgressBar& bar) {
  pending_ = Steps(bar);
  // A change too small to reach another step costs neither a timer nor a repaint.
  if (pending_ == value()) return;
  const auto since = std::chrono::steady_clock::now() - shown_;
  // Back to the start (a new step) shows at once.
  if (since >= kInterval || pending_ < value()) {
    ShowValue();
  } else if (!later_.isActive()) {
    // Waits only for the rest of the interval: 20 ms after the last display, another 30. Values
    // set meanwhile just replace the pending one.
    later_.start(std::chrono::duration_cast<std::chrono::milliseconds>(kInterval - since));
  }
}

void ProgressBarView::ShowValue() {
  later_.stop();
  shown_ = std::chrono::steady_clock::now();
  setValue(pending_);
}

}  // namespace qorvex::qt
