#include "platform/qt/addin/qorvex_doc_view.h"

#include <QHeaderView>
#include <QResizeEvent>

#include "platform/qt/combo_box_view.h"
#include "platform/qt/control_views.h"
#include "platform/qt/repeated_names.h"
#include "platform/qt/twips.h"

namespace qorvex::qt {
namespace {

// What the controls' places cover at design time, with the margins the
// layout pass keeps to the right and below: the size the view asks for.
constexpr double kDesignWidth = 8535;
constexpr double kDesignHeight = 3495;
// Rows of the tables the view asks room for besides.
constexpr int kRowsShown = 12;
// The places were laid out for the 8-point font of the controls.
constexpr qreal kFontPoints = 8;

}  // namespace

QorvexDocView::QorvexDocView(QorvexDoc& doc, ControlWindows& windows, QWidget* parent)
    : QWidget(parent), doc_(doc), windows_(windows) {
  QFont small = font();
  small.setPointSizeF(kFontPoints);
  setFont(small);
  // In this order, so that the tables lie in front of the tab strip.
  Control* controls[] = {
      &doc.C_Analyse,        &doc.Label1,    &doc.ComboProjekt,      &doc.Label2,
      &doc.ComboModul,       &doc.TabStrip1, &doc.ListViewResult(1), &doc.ListViewResult(2),
      &doc.ListViewResult(3)};
  for (Control* control : controls) views_[control] = MakeControlView(*control, this);
  LabelLists();
  windows_.Register(doc_, *this);
}

void QorvexDocView::LabelLists() {
  // Entry k of the project list is project k + 1, entry k of the module
  // list component k of the selected project (entry 0 "(alle Module)"); an
  // entry that does not match its object (during a change) shows its own
  // text.
  const auto labels = [](const ComboBox& list, const auto& items, int64_t first) {
    std::vector<ComboBoxView::Label> labels(static_cast<size_t>(list.ListCount()));
    const std::vector<QString> shown = ShownNames(items);
    for (int64_t k = 1; k <= items.Count() && first + k - 1 < list.ListCount(); ++k) {
      const auto& item = *items.Item(k);
      if (item.Name() != list.List(first + k - 1)) continue;
      labels[static_cast<size_t>(first + k - 1)] = {shown[static_cast<size_t>(k - 1)],
                                                    QString::fromStdString(item.File())};
    }
    return labels;
  };
  static_cast<ComboBoxView*>(ViewOf(doc_.ComboProjekt))->SetLabeller([this, labels] {
    if (doc_.VBInst == nullptr) return std::vector<ComboBoxView::Label>{};
    return labels(doc_.ComboProjekt, doc_.VBInst->VBProjects(), 0);
  });
  static_cast<ComboBoxView*>(ViewOf(doc_.ComboModul))->SetLabeller([this, labels] {
    const std::shared_ptr<VBProject> project = doc_.SelectedProject();
    if (project == nullptr) return std::vector<ComboBoxView::Label>{};
    return labels(doc_.ComboModul, project->VBComponents(), 1);
  });
}

QorvexDocView::~QorvexDocView() { windows_.Unregister(doc_); }

QWidget* QorvexDocView::ViewOf(const Control& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second;
}

ListViewTable& QorvexDocView::Table(int64_t index) const {
  return *static_cast<ListViewTable*>(ViewOf(doc_.ListViewResult(index)));
}

void QorvexDocView::SuspendRepaint() {
  // The tables are what a run changes row by row; the button and the lists
  // around them stay painted, the disabled button showing the run.
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    Table(i).SuspendUpdates();
    Table(i).setUpdatesEnabled(false);
  }
}

void QorvexDocView::ResumeRepaint() {
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    Table(i).ResumeUpdates();
    Table(i).setUpdatesEnabled(true);
  }
}

QSize QorvexDocView::sizeHint() const {
  const int rows = Table(kProcedureTable).verticalHeader()->defaultSectionSize() * kRowsShown;
  return {TwipsToPixels(kDesignWidth, logicalDpiX()),
          TwipsToPixels(kDesignHeight, logicalDpiY()) + rows};
}

void QorvexDocView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // One setting of the size: one layout pass.
  doc_.Move(0, 0, PixelsToTwips(event->size().width(), logicalDpiX()),
            PixelsToTwips(event->size().height(), logicalDpiY()));
}

}  // namespace qorvex::qt
