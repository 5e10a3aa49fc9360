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
    if (auto* pressed = binding_.Bound<CommandButton>()) {
      RunUserAction(this, [pressed] { pressed->Press(); });
    }
  });
}

ProgressBarView::ProgressBarView(ProgressBar& bar, QWidget* parent)
    : QProgressBar(parent), binding_(bar, *this, [this, &bar](const ControlChange& change) {
        if (change.kind == ControlChange::kValue) ShowValue(bar);
      }) {
  setRange(0, kSteps);
  setTextVisible(false);
  ShowValue(bar);
}

void ProgressBarView::ShowValue(const ProgressBar& bar) {
  const double share = (bar.Value() - bar.Min()) / (bar.Max() - bar.Min());
  setValue(static_cast<int>(std::lround(share * kSteps)));
}

}  // namespace qorvex::qt
