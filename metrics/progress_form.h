// The progress form frmAnalyse of a run, a fixed dialog: the step caption,
// the progress bar and "Abbrechen", whose only effect is the run-wide flag
// CancelRequested.
#pragma once

#include "platform/controls/form.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/simple_controls.h"
#include "source/checked_int.h"

namespace qorvex {

class FrmAnalyse : public Form {
 public:
  // Builds the form with its controls at their places; `cancel_requested`
  // is the run-wide flag that "Abbrechen" sets.
  explicit FrmAnalyse(VbBool& cancel_requested);

  Label LabelProgressBar1;
  ProgressBar ProgressBar1;
  CommandButton C_Abbrechen;

  void Form_Load();
  void C_Abbrechen_Click();

 private:
  VbBool& cancel_requested_;
};

}  // namespace qorvex
