/*
 * Mirrors a tab strip in a QTabWidget and reports the user's tab changes back to it. Qt signals
 * changes made by code as well, so a flag raised around those keeps them from selecting a tab in
 * the control. The control counts tabs from 1, Qt from 0.
 */
#include "platform/qt/tab_strip_view.h"

#include <QSignalBlocker>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

TabStripView::TabStripView(TabStrip& strip, QWidget* parent)
    : QTabWidget(parent), binding_(strip, *this, [this, &strip](const ControlChange& change) {
        Changed(strip, change);
      }) {
  for (int64_t i = 1; i <= strip.TabCount(); ++i) {
    AddPage(static_cast<int>(i - 1), strip.TabCaption(i));
  }
  ShowSelected(strip);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    auto* selected = binding_.Bound<TabStrip>();
    if (showing_ || selected == nullptr || index < 0) return;
    RunUserAction(this, [selected, index] { selected->Select(index + 1); });
  });
}

void TabStripView::AddPage(int at, const std::u16string& caption) {
  showing_ = true;
  // The first page inserted becomes current and signals it, hence the flag.
  insertTab(at, new QWidget, ToQString(caption));
  showing_ = false;
}

void TabStripView::Changed(const TabStrip& strip, const ControlChange& change) {
  if (change.kind == ControlChange::kEntryInserted) {
    AddPage(static_cast<int>(change.first - 1), strip.TabCaption(change.first));
    // Qt chooses a current page by itself on insertion, so the control's choice is applied again.
    ShowSelected(strip);
  } else if (change.kind == ControlChange::kSelection) {
    ShowSelected(strip);
  }
}

void TabStripView::ShowSelected(const TabStrip& strip) {
  if (strip.SelectedIndex() < 1) return;  // none yet: Qt shows the first
  showing_ = true;
  setCurrentIndex(static_cast<int>(strip.SelectedIndex() - 1));
  showing_ = false;
}

}  // namespace qorvex::qt
