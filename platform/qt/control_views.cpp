/*
 * Chooses the view for a control by trying its dynamic type against each kind that has one, and
 * creates that view with the given parent.
 */
#include "platform/qt/control_views.h"

#include "platform/qt/combo_box_view.h"
#include "platform/qt/list_view_table.h"
#include "platform/qt/simple_control_views.h"
#include "platform/qt/tab_strip_view.h"

namespace qorvex::qt {

// The first match wins, so a control class derived from another one listed must be tested before
// its base, or it would get the base's view.
QWidget* MakeControlView(Control& control, QWidget* parent) {
  if (auto* label = dynamic_cast<Label*>(&control)) return new LabelView(*label, parent);
  if (auto* button = dynamic_cast<CommandButton*>(&control)) {
    return new CommandButtonView(*button, parent);
  }
  if (auto* list = dynamic_cast<ComboBox*>(&control)) return new ComboBoxView(*list, parent);
  if (auto* strip = dynamic_cast<TabStrip*>(&control)) return new TabStripView(*strip, parent);
  if (auto* bar = dynamic_cast<ProgressBar*>(&control)) return new ProgressBarView(*bar, parent);
  if (auto* table = dynamic_cast<ListView*>(&control)) return new ListViewTable(*table, parent);
  return nullptr;
}

}  // namespace qorvex::qt
