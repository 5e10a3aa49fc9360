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
      if (labeller_) Relabel();
      return;
    default:
      return;
  }
  // Qt moves its current entry when entries come and go; the control's
  // selection is the one shown.
  setCurrentIndex(static_cast<int>(list.ListIndex()));
  if (!labeller_) return;
  Relabel();
  if (relabel_pending_) return;
  relabel_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    relabel_pending_ = false;
    Relabel();
  });
}

void ComboBoxView::SetLabeller(Labeller labeller) {
  labeller_ = std::move(labeller);
  Relabel();
}

void ComboBoxView::Relabel() {
  const auto* list = binding_.Bound<ComboBox>();
  if (!labeller_ || list == nullptr) return;
  for (int i = 0; i < count() && i < list->ListCount(); ++i) {
    const Label label = labeller_(i);
    setItemText(i, label.text.isEmpty() ? ToQString(list->List(i)) : label.text);
    setItemData(i, label.tooltip, Qt::ToolTipRole);
  }
  setToolTip(currentIndex() >= 0 ? itemData(currentIndex(), Qt::ToolTipRole).toString()
                                 : QString());
}

}  // namespace qorvex::qt
