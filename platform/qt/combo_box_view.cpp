/*
 * Copies the control's entries and selection in the constructor, then repeats each later change at
 * the same index when its notice reaches Changed. A pick goes the other way, through the binding
 * to the control's SetListIndex. Labels lie over the entry texts: Changed writes the control's own
 * text, and a deferred Relabel replaces it once the event loop runs again.
 */
#include "platform/qt/combo_box_view.h"

#include <QTimer>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

ComboBoxView::ComboBoxView(ComboBox& list, QWidget* parent)
    : QComboBox(parent),
      binding_(list, *this, [this, &list](const ControlChange& change) { Changed(list, change); }) {
  setEditable(false);
  for (const std::u16string& entry : list.Entries()) addItem(ToQString(entry));
  setCurrentIndex(static_cast<int>(list.ListIndex()));
  // Only a user's pick is "activated"; the control's own changes arrive as
  // notices.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (auto* picked = binding_.Bound<ComboBox>()) {
      RunUserAction(this, [picked, index] { picked->SetListIndex(index); });
    }
  });
}

void ComboBoxView::Changed(const ComboBox& list, const ControlChange& change) {
  const int at = static_cast<int>(change.first);
  switch (change.kind) {
    case ControlChange::kEntryInserted:
      insertItem(at, ToQString(list.List(change.first)));
      break;
    case ControlChange::kEntryRemoved:
      removeItem(at);
      break;
    case ControlChange::kEntryChanged:
      setItemText(at, ToQString(list.List(change.first)));
      break;
    case ControlChange::kEntriesCleared:
      clear();
      break;
    case ControlChange::kSelection:
      setCurrentIndex(at);
      ShowTooltip();
      return;
    default:
      return;
  }
  // Qt moves its current entry when entries come and go; the control's
  // selection is the one shown.
  setCurrentIndex(static_cast<int>(list.ListIndex()));
  // Of 1000 insertions in one go, the first starts the timer and the other 999 return here.
  if (!labeller_ || relabel_pending_) return;
  relabel_pending_ = true;
  QTimer::singleShot(0, this, [this] { Relabel(); });
}

void ComboBoxView::SetLabeller(Labeller labeller) {
  labeller_ = std::move(labeller);
  Relabel();
}

void ComboBoxView::Relabel() {
  // Lowered before the early return below; left raised, it would keep Changed from ever scheduling
  // another relabelling.
  relabel_pending_ = false;
  const auto* list = binding_.Bound<ComboBox>();
  if (!labeller_ || list == nullptr) return;
  const std::vector<Label> labels = labeller_();
  for (int i = 0; i < count() && i < list->ListCount(); ++i) {
    // With five entries and three labels, entries 3 and 4 get an empty label: their own text and
    // no tooltip.
    const Label label = static_cast<size_t>(i) < labels.size() ? labels[i] : Label{};
    setItemText(i, label.text.isEmpty() ? ToQString(list->List(i)) : label.text);
    setItemData(i, label.tooltip, Qt::ToolTipRole);
  }
  ShowTooltip();
}

void ComboBoxView::ShowTooltip() {
  setToolTip(currentIndex() >= 0 ? itemData(currentIndex(), Qt::ToolTipRole).toString()
                                 : QString());
}

}  // namespace qorvex::qt
