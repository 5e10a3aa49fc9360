// Views of the label, the command button and the progress bar: the caption
// or the value as the control holds it; a click on the button presses it.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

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

class ProgressBarView : public QProgressBar {
 public:
  // The bar's steps: fine enough for a smooth bar, coarse enough that it
  // repaints a few hundred times a run, not once a procedure.
  static constexpr int kSteps = 1000;
  ProgressBarView(ProgressBar& bar, QWidget* parent);

 private:
  void ShowValue(const ProgressBar& bar);
  ControlBinding binding_;
};

}  // namespace qorvex::qt
