// The view of a drop-down list: a QComboBox (selection only) with the
// control's entries and selection. A user's pick sets the control's list
// index, which raises its click.
#pragma once

#include <QComboBox>
#include <functional>

#include "platform/controls/combo_box.h"
#include "platform/qt/control_binding.h"

namespace qorvex::qt {

class ComboBoxView : public QComboBox {
 public:
  ComboBoxView(ComboBox& list, QWidget* parent);

  // What an entry shows and its tooltip, where they differ from the
  // entry's text (an empty text: the entry's own). Applied at once and
  // again, once the events of the moment have run, after each change of
  // the entries: the objects the entries stand for may change after them.
  struct Label {
    QString text;
    QString tooltip;
  };
  using Labeller = std::function<Label(int64_t entry)>;
  void SetLabeller(Labeller labeller);
  // Applies the labels now.
  void Relabel();

 private:
  void Changed(const ComboBox& list, const ControlChange& change);
  Labeller labeller_;
  bool relabel_pending_ = false;
  ControlBinding binding_;
};

}  // namespace qorvex::qt
