// Views of the label, the command button and the progress bar: the caption
// or the value as the control holds it; a click on the button presses it.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "platform/controls/progress_bar.h"
#include "platform/controls/simple_controls.h"
#include "platform/qt/control_binding.h"

namespace qorvex::qt {

class LabelView : public QLabel {
 public:
  LabelView(Label& label, QWidget* parent);

 private:
  ControlBinding binding_;
};

class CommandButtonView : public QPushButton {
 public:
  CommandButtonView(CommandButton& button, QWidget* parent);

 private:
  ControlBinding binding_;
};

// A run sets the value once a procedure, and Qt repaints a bar at once
// whenever its value moves visibly: the view shows the value at most once
// an interval (and the last one always), which is smooth to the eye and
// leaves the run its time.
class ProgressBarView : public QProgressBar {
 public:
  static constexpr int kSteps = 1000;
  static constexpr std::chrono::milliseconds kInterval{50};
  ProgressBarView(ProgressBar& bar, QWidget* parent);

 private:
  void ValueSet(const ProgressBar& bar);
  void ShowValue();
  int Steps(const ProgressBar& bar) const;

  int pending_ = 0;
  std::chrono::steady_clock::time_point shown_{};
  QTimer later_;
  ControlBinding binding_;
};

}  // namespace qorvex::qt
