// Qorvex's views of the last run beside its tool window, each a dock of the
// main window that "Ansicht" opens: "Kopplung" (the coupling matrix),
// "Verteilung" (a histogram of a procedure column) and "Modulkarte" (the
// modules as a treemap). They read the document's results and its tables
// whenever the tables change (after a run, when the tables are emptied), and
// show nothing while Qorvex is not connected.
#pragma once

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "platform/qt/coupling_view.h"
#include "platform/qt/distribution_view.h"
#include "platform/qt/host_window.h"
#include "platform/qt/module_map_view.h"
#include "platform/qt/qorvex_doc_view.h"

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
  ModuleMapView& ModuleMap() const { return *module_map_; }
  QDockWidget& CouplingDock() const { return *coupling_dock_; }
  QDockWidget& DistributionDock() const { return *distribution_dock_; }
  QDockWidget& ModuleMapDock() const { return *module_map_dock_; }

 private:
  QDockWidget* AddDock(const QString& title, const QString& name, QWidget* view);
  void Unbind();
  void ScheduleRefresh();
  void OpenCode(int64_t module, int64_t line);

  HostWindow& window_;
  ProcedureLimitsReader limits_;
  CouplingView* coupling_;
  DistributionView* distribution_;
  ModuleMapView* module_map_;
  QDockWidget* coupling_dock_;
  QDockWidget* distribution_dock_;
  QDockWidget* module_map_dock_;
  QorvexDoc* doc_ = nullptr;
  QPointer<QorvexDocView> view_;
  bool refresh_pending_ = false;
};

}  // namespace qorvex::qt
