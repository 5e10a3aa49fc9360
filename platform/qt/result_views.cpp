/*
 * Puts three result views into docks of the main window and keeps them in step with the tables of
 * one bound document. The constructor builds the docks hidden and their menu entries disabled;
 * Bind hooks the table models' signals and enables the entries, and the end of the tool window's
 * view undoes this through Unbind. Table changes are gathered into one Refresh per turn of the
 * event loop, which reads the document and passes its results on. A null doc_ means not connected,
 * and Refresh and OpenCode then return at once.
 */
#include "platform/qt/result_views.h"

#include <QTimer>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

ResultViews::ResultViews(HostWindow& window, ProcedureLimitsReader limits)
    : QObject(&window),
      window_(window),
      limits_(std::move(limits)),
      coupling_(new CouplingView),
      distribution_(new DistributionView),
      module_map_(new ModuleMapView) {
  coupling_dock_ = AddDock(QStringLiteral("Kopplung"), QStringLiteral("QorvexCoupling"), coupling_);
  distribution_dock_ =
      AddDock(QStringLiteral("Verteilung"), QStringLiteral("QorvexDistribution"), distribution_);
  module_map_dock_ =
      AddDock(QStringLiteral("Modulkarte"), QStringLiteral("QorvexModuleMap"), module_map_);
  // One place beside the code for all three, a tab each beside the
  // project explorer's, so that a view has the height of the explorer.
  QDockWidget* explorer = window.findChild<QDockWidget*>(QStringLiteral("ProjectExplorer"));
  if (explorer != nullptr) window.tabifyDockWidget(explorer, coupling_dock_);
  window.tabifyDockWidget(coupling_dock_, distribution_dock_);
  window.tabifyDockWidget(distribution_dock_, module_map_dock_);
  coupling_->open_code = [this](int64_t module, int64_t line) { OpenCode(module, line); };
}

QDockWidget* ResultViews::AddDock(const QString& title, const QString& name, QWidget* view) {
  auto* dock = new QDockWidget(title, &window_);
  // The main window's saved state knows a dock by this name, so a changed name loses the place the
  // user gave it.
  dock->setObjectName(name);
  dock->setWidget(view);
  window_.addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->hide();
  QAction* entry = dock->toggleViewAction();
  entry->setEnabled(false);  // until Qorvex is connected
  window_.ViewMenu().addAction(entry);
  // Shown from the menu: in front of the other two, a width to read it in.
  connect(entry, &QAction::triggered, dock, [this, dock](bool shown) {
    // The triggered signal comes from the user's choice and not from show() or hide() in code, so
    // only a choice in the menu raises and widens the dock. One 300 wide grows to 560; one of 480
    // or more keeps its width.
    if (!shown) return;
    dock->raise();
    if (!dock->isFloating() && dock->width() < 480) {
      window_.resizeDocks({dock}, {560}, Qt::Horizontal);
    }
  });
  return dock;
}

void ResultViews::Bind(QorvexDoc& doc, QorvexDocView& view) {
  doc_ = &doc;
  view_ = &view;
  for (int64_t table = 1; table <= kResultTableCount; ++table) {
    QAbstractItemModel* model = view.Table(table).model();
    connect(model, &QAbstractItemModel::modelReset, this, [this] { ScheduleRefresh(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { ScheduleRefresh(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { ScheduleRefresh(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { ScheduleRefresh(); });
  }
  // Sent from QObject's destructor, when the view's own part is already gone, so Unbind must not
  // reach for the view or its tables.
  connect(&view, &QObject::destroyed, this, [this] { Unbind(); });
  distribution_->Bind(&view.Table(kProcedureTable));
  module_map_->Bind(&view.Table(kModuleTable), &view.Table(kAverageTable));
  for (QDockWidget* dock : {coupling_dock_, distribution_dock_, module_map_dock_}) {
    dock->toggleViewAction()->setEnabled(true);
  }
  // The tables may hold rows already, and no signal would announce those.
  Refresh();
}

void ResultViews::Unbind() {
  // A refresh still queued by ScheduleRefresh finds null here and reads nothing.
  doc_ = nullptr;
  distribution_->Bind(nullptr);
  module_map_->Bind(nullptr, nullptr);
  coupling_->Show({});
  for (QDockWidget* dock : {coupling_dock_, distribution_dock_, module_map_dock_}) {
    dock->hide();
    dock->toggleViewAction()->setEnabled(false);
  }
}

void ResultViews::ScheduleRefresh() {
  if (refresh_pending_) return;
  refresh_pending_ = true;
  // Runs once control is back in the event loop, so 200 row signals in one go cost one refresh.
  // The flag is cleared before Refresh, so that a change signalled during it queues another.
  QTimer::singleShot(0, this, [this] {
    refresh_pending_ = false;
    Refresh();
  });
}

void ResultViews::Refresh() {
  if (doc_ == nullptr || !view_) return;
  const std::shared_ptr<VBProject> project = doc_->MeasuredProject();
  // The matrix belongs to the rows: once they are gone (a cancelled run, a
  // change of the environment) so is what it counted.
  const bool results = project != nullptr && doc_->ListViewResult(kModuleTable).RowCount() > 0;
  // Stays empty without results; the coupling view is updated either way, so that it does not keep
  // the names of an earlier run.
  std::vector<QString> modules;
  if (results) {
    for (const auto& component : project->VBComponents()) {
      modules.push_back(ToQString(component->Name()));
    }
  }
  coupling_->Show(ReadCouplingCells(doc_->couplingMatrix, std::move(modules)));
  if (limits_ && project != nullptr) distribution_->SetLimits(limits_(project->File()));
  distribution_->Refresh();
  module_map_->Refresh();
}

void ResultViews::OpenCode(int64_t module, int64_t line) {
  if (doc_ == nullptr) return;
  const std::shared_ptr<VBProject> project = doc_->MeasuredProject();
  // Modules count from 1: of 12 components 1 to 12 pass, while 0 and 13 are ignored. The project
  // is asked for anew at each call, so the number is checked against its present components.
  if (project == nullptr || module < 1 || module > project->VBComponents().Count()) return;
  doc_->ShowCodeAt(*project->VBComponents().Item(module), line);
}

}  // namespace qorvex::qt
