// Qorvex's views of the last run beside its tool window, each a dock of the
// main window that "Ansicht" opens: "Kopplung" (the coupling matrix),
// "Verteilung" (a histogram of a procedure column), "Modulkarte" (the
// modules as a treemap) and "Warum?" (how a procedure row's FanOut and
// InfoFlow come about, from its context menu or Shift+F1). They read the
// document's results, the references its runs record and its tables
// whenever the tables change (after a run, when the tables are emptied), and
// show nothing while Qorvex is not connected.
#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/addin/coupling_view.h"
#include "platform/qt/addin/distribution_view.h"
#include "platform/qt/addin/module_map_view.h"
#include "platform/qt/addin/qorvex_doc_view.h"
#include "platform/qt/addin/why_view.h"
#include "platform/qt/host_window.h"

namespace qorvex::qt {

// The limits of the procedure columns for the project file `project_file`
// (the limits file in its folder).
using ProcedureLimitsReader = std::function<ProcedureLimits(const std::string& project_file)>;

class ResultViews : public QObject {
 public:
  ResultViews(HostWindow& window, ProcedureLimitsReader limits);

  // The document and the view of Qorvex's tool window, once it is made; the
  // views follow it until the view is deleted.
  void Bind(QorvexDoc& doc, QorvexDocView& view);

  // Reads the document's results again (done on every change of the tables).
  void Refresh();

  CouplingView& Coupling() const { return *coupling_; }
  DistributionView& Distribution() const { return *distribution_; }
  // The status bar's notice of the procedure table's filter, shown while
  // one holds.
  const QLabel& FilterNotice() const { return *filter_notice_; }
  ModuleMapView& ModuleMap() const { return *module_map_; }
  WhyView& Why() const { return *why_; }
  // "Warum?" of the procedure table (its context menu, Shift+F1).
  QAction& WhyAction() const { return *why_action_; }
  QDockWidget& CouplingDock() const { return *coupling_dock_; }
  QDockWidget& DistributionDock() const { return *distribution_dock_; }
  QDockWidget& ModuleMapDock() const { return *module_map_dock_; }
  QDockWidget& WhyDock() const { return *why_dock_; }

 private:
  QDockWidget* AddDock(const QString& title, const QString& name, QWidget* view);
  void Unbind();
  void ScheduleRefresh();
  void OpenCode(int64_t module, int64_t line);
  std::vector<CellReference> ReferencesOfCell(int64_t from, int64_t to) const;
  // "Warum?" for the selected procedure row.
  void ExplainSelected();
  void ShowDock(QDockWidget& dock);
  std::vector<QString> ModuleNames() const;
  // The name as the line of the reference spells it.
  QString SpelledName(const RecordedReference& reference) const;

  HostWindow& window_;
  ProcedureLimitsReader limits_;
  CouplingView* coupling_;
  DistributionView* distribution_;
  ModuleMapView* module_map_;
  WhyView* why_;
  QAction* why_action_;
  QDockWidget* coupling_dock_;
  QDockWidget* distribution_dock_;
  QDockWidget* module_map_dock_;
  QDockWidget* why_dock_;
  QorvexDoc* doc_ = nullptr;
  QPointer<QorvexDocView> view_;
  // Docks without a saved place (they get a width when first shown), and
  // those to open when Qorvex is bound: open in the saved layout, or when
  // it was last unloaded.
  std::set<QDockWidget*> unplaced_;
  std::vector<QDockWidget*> open_at_start_;
  // The tabs in front of those docks' groups when Qorvex was unloaded.
  QList<QPointer<QDockWidget>> in_front_;
  bool refresh_pending_ = false;
  QLabel* filter_notice_ = nullptr;  // the status bar's
};

}  // namespace qorvex::qt
