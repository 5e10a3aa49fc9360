// The progress form of a run and its cancel button.
#include "metrics/progress_form.h"

namespace qorvex {

// Lays out a fixed dialog and keeps a reference to the caller's flag, which must therefore outlive
// the form; the button only sets that flag, so stopping is left to whoever reads it.
FrmAnalyse::FrmAnalyse(VbBool& cancel_requested) : cancel_requested_(cancel_requested) {
  SetCaption(u"Analyse");
  SetStyle({.BorderStyle = kBorderFixedDialog,
            .ControlBox = false,
            .MinButton = false,
            .MaxButton = false,
            .ShowInTaskbar = false});
  Move(0, 0, 5565, 1470);
  LabelProgressBar1.Move(120, 165, 5295, 255);
  ProgressBar1.Move(120, 480, 5295, 260);
  C_Abbrechen.Move(1920, 960, 1695, 375);
  C_Abbrechen.SetCaption(u"Abbrechen");
  // The handler holds this, so it is valid only while the form stays at its address.
  C_Abbrechen.OnClick = [this] { C_Abbrechen_Click(); };
  SetCancelButton(&C_Abbrechen);
  AddControl(LabelProgressBar1);
  AddControl(ProgressBar1);
  AddControl(C_Abbrechen);
}

void FrmAnalyse::Form_Load() {
  ProgressBar1.SetValue(0);
  LabelProgressBar1.SetCaption(u"");
}

void FrmAnalyse::C_Abbrechen_Click() { cancel_requested_ = kVbTrue; }

}  // namespace qorvex
