// Tests of the progress form frmAnalyse: a fixed dialog, its controls and
// "Abbrechen", by click and by Esc, which only sets the run-wide cancel flag.
#include "metrics/progress_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace qorvex {
namespace {

// The bar and label are dirtied before Form_Load is called by hand, so the zero and the empty
// caption must come from the load itself and not from a fresh form.
TEST(FrmAnalyseTest, LoadsWithEmptyCaptionAndValueZero) {
  VbBool cancel = kVbFalse;
  FrmAnalyse form(cancel);
  // A bar refuses a value above its maximum, so the maximum goes first and 5 fits.
  form.ProgressBar1.SetMax(10);
  form.ProgressBar1.SetValue(5);
  form.LabelProgressBar1.SetCaption(u"Schritt 1 von 2");
  form.Form_Load();
  EXPECT_FLOAT_EQ(form.ProgressBar1.Value(), 0);
  EXPECT_EQ(form.LabelProgressBar1.Caption(), u"");
  EXPECT_EQ(form.Caption(), u"Analyse");
  EXPECT_EQ(form.C_Abbrechen.Caption(), u"Abbrechen");
  EXPECT_EQ(form.Width(), 5565);
  EXPECT_EQ(form.Height(), 1470);
}

TEST(FrmAnalyseTest, IsAFixedDialogThatListsItsControls) {
  VbBool cancel = kVbFalse;
  FrmAnalyse form(cancel);
  EXPECT_EQ(form.Style(), (FormStyle{.BorderStyle = kBorderFixedDialog,
                                     .ControlBox = false,
                                     .MinButton = false,
                                     .MaxButton = false,
                                     .ShowInTaskbar = false}));
  // Addresses are compared, so the list must hold the form's own members, in this order.
  EXPECT_EQ(form.Controls(), (std::vector<Control*>{&form.LabelProgressBar1, &form.ProgressBar1,
                                                    &form.C_Abbrechen}));
}

TEST(FrmAnalyseTest, AbbrechenByClickOrEscSetsTheFlagAndLeavesTheFormOpen) {
  Form owner;
  for (bool by_escape : {false, true}) {
    // The flag belongs to the caller and the form writes through to it; declared first, it
    // outlives the form.
    VbBool cancel = kVbFalse;
    FrmAnalyse form(cancel);
    // Esc reaches the cancel button only while the form is shown.
    form.ShowModeless(&owner);
    // The second press shows that the flag is set, not toggled.
    for (int i = 0; i < 2; ++i) {
      if (by_escape) {
        form.PressEscape();
      } else {
        form.C_Abbrechen.Press();
      }
      EXPECT_EQ(cancel, kVbTrue) << by_escape;
    }
    EXPECT_TRUE(form.Shown()) << by_escape;
    EXPECT_FALSE(form.Unloaded()) << by_escape;
  }
}

}  // namespace
}  // namespace qorvex
