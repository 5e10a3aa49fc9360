// The view of a drop-down list: a QComboBox (selection only) with the
// control's entries and selection. A user's pick sets the control's list
// index, which raises its click.
#pragma once

#include <QComboBox>
#include <functional>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/qt/control_binding.h"

namespace qorvex::qt {

class ComboBoxView : public QComboBox {
 public:
  ComboBoxView(ComboBox& list, QWidget* parent);

  // What the entries show and their tooltips, where they differ from the
  // entries' texts (an empty text: the entry's own). Applied once the
  // events of the moment have run after a change of the entries, once for
  // all of them: the objects the entries stand for change after them, and
  // a list of thousands is filled one entry at a time.
  struct Label {
    QString text;
    QString tooltip;
  };
  using Labeller = std::function<std::vector<Label>()>;
  void SetLabeller(Labeller labeller);
  // Applies the labels now.
  void Relabel();

 private:
  void Changed(const ComboBox& list, const ControlChange& change);
  void ShowTooltip();
  Labeller labeller_;
  bool relabel_pending_ = false;
  ControlBinding binding_;
};

}  // namespace qorvex::qt
