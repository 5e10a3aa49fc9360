// The view of QorvexDoc, the content of Qorvex's tool window: a view of each
// of the document's controls at its place; the document's size follows the
// view's, so that its layout pass places the tab strip and the tables. It
// is the window whose repainting a run suspends and which owns the run's
// progress form.
#pragma once

#include <QWidget>
#include <map>

#include "platform/qt/control_windows.h"
#include "platform/qt/list_view_table.h"
#include "ui/qorvex_doc.h"

namespace qorvex::qt {

class QorvexDocView : public QWidget, public ControlWindow {
 public:
  // The document must outlive the view; `windows` too.
  QorvexDocView(QorvexDoc& doc, ControlWindows& windows, QWidget* parent);
  ~QorvexDocView() override;

  // The widget that shows one of the document's controls, or null.
  QWidget* ViewOf(const Control& control) const;
  ListViewTable& Table(int64_t index) const;

  QWidget* Widget() override { return this; }
  void SuspendRepaint() override;
  void ResumeRepaint() override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Project and module lists show the file where names repeat.
  void LabelLists();

  QorvexDoc& doc_;
  ControlWindows& windows_;
  std::map<const Control*, QWidget*> views_;
};

}  // namespace qorvex::qt
