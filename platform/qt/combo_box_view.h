// The view of a drop-down list: a QComboBox (selection only) with the
// control's entries and selection. A user's pick sets the control's list
// index, which raises its click.
#pragma once

#include <QComboBox>

#include "platform/controls/combo_box.h"
#include "platform/qt/control_binding.h"

namespace qorvex::qt {

class ComboBoxView : public QComboBox {
 public:
  ComboBoxView(ComboBox& list, QWidget* parent);

 private:
  void Changed(const ComboBox& list, const ControlChange& change);
  ControlBinding binding_;
};

}  // namespace qorvex::qt
