// The view of a tab strip: a QTabWidget whose pages are empty, so that it
// draws the tabs and the frame beneath them while the controls placed on it
// (siblings of the view, in front of it) show through. A user's tab change
// selects the control's tab, which raises its click.
#pragma once

#include <QTabWidget>

#include "platform/controls/tab_strip.h"
#include "platform/qt/control_binding.h"

namespace qorvex::qt {

class TabStripView : public QTabWidget {
 public:
  TabStripView(TabStrip& strip, QWidget* parent);

 private:
  void Changed(const TabStrip& strip, const ControlChange& change);
  void AddPage(int at, const std::u16string& caption);
  // Shows the control's selected tab without reporting it back.
  void ShowSelected(const TabStrip& strip);

  bool showing_ = false;
  ControlBinding binding_;
};

}  // namespace qorvex::qt
