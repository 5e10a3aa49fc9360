#include "platform/qt/addin/result_views.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <algorithm>
#include <QStatusBar>
#include <QTimer>

#include "platform/qt/addin/reference_texts.h"
#include "platform/qt/qt_text.h"
#include "ui/module_graph.h"
#include "ui/procedure_locations.h"
#include "ui/reference_explanation.h"

namespace qorvex::qt {
namespace {

// Holds a view in a dock: the view fills the dock, never smaller than its
// least size, and scrolls where the dock is smaller. (A resizable scroll
// area would give a view with wrapped labels its preferred height.)
class ViewFrame : public QScrollArea {
 public:
  ViewFrame(QWidget* view, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidget(view);
  }

 protected:
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Resize) Fit();
    return QScrollArea::viewportEvent(event);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) Fit();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  void Fit() {
    QWidget* view = widget();
    if (view == nullptr) return;
    QSize size = viewport()->size().expandedTo(view->minimumSizeHint());
    // Wrapped labels need more lines the narrower the view.
    if (const QLayout* layout = view->layout(); layout != nullptr && layout->hasHeightForWidth()) {
      size.setHeight(std::max(size.height(), layout->totalMinimumHeightForWidth(size.width())));
    }
    view->resize(size);
  }
};

}  // namespace

ResultViews::ResultViews(HostWindow& window, ProcedureLimitsReader limits)
    : QObject(&window),
      window_(window),
      limits_(std::move(limits)),
      coupling_(new CouplingView),
      distribution_(new DistributionView),
      module_map_(new ModuleMapView),
      why_(new WhyView),
      why_action_(new QAction(QStringLiteral("Warum?"), this)) {
  coupling_dock_ = AddDock(QStringLiteral("Kopplung"), QStringLiteral("QorvexCoupling"), coupling_);
  distribution_dock_ =
      AddDock(QStringLiteral("Verteilung"), QStringLiteral("QorvexDistribution"), distribution_);
  module_map_dock_ =
      AddDock(QStringLiteral("Modulkarte"), QStringLiteral("QorvexModuleMap"), module_map_);
  why_dock_ = AddDock(QStringLiteral("Warum?"), QStringLiteral("QorvexWhy"), why_);
  // Without a saved place, one place beside the code for all four, a tab
  // each beside the project explorer's, so that a view has its height.
  QDockWidget* beside = window.findChild<QDockWidget*>(QStringLiteral("ProjectExplorer"));
  for (QDockWidget* dock : {coupling_dock_, distribution_dock_, module_map_dock_, why_dock_}) {
    if (unplaced_.contains(dock) && beside != nullptr) window.tabifyDockWidget(beside, dock);
    beside = dock;
  }
  coupling_->open_code = [this](int64_t module, int64_t line) { OpenCode(module, line); };
  coupling_->references = [this](int64_t from, int64_t to) { return ReferencesOfCell(from, to); };
  why_->open_code = [this](int64_t module, int64_t line) { OpenCode(module, line); };
  why_->name_of = [this](const RecordedReference& reference) { return SpelledName(reference); };
  // The table's filter is told where it shows, even with "Verteilung"
  // closed; the message before it comes back when it ends.
  // A permanent widget of the status bar: a menu's status tips, which wipe
  // its message, leave it standing while the filter holds.
  filter_notice_ = new QLabel(window_.statusBar());
  filter_notice_->hide();
  window_.statusBar()->addPermanentWidget(filter_notice_);
  distribution_->filter_changed = [this] {
    const TableRowFilter* filter = distribution_->Filter();
    const bool active = filter != nullptr && filter->Active();
    filter_notice_->setVisible(active);
    if (!active) return;
    filter_notice_->setText(
        QStringLiteral("Prozeduren gefiltert: %1 (%2 von %3); \u201eFilter aufheben\u201c in "
                       "\u201eVerteilung\u201c zeigt alle.")
            .arg(filter->Description())
            .arg(filter->Shown())
            .arg(doc_ != nullptr ? doc_->ListViewResult(kProcedureTable).RowCount() : 0));
  };
  // F1 is the environment's help; Shift+F1 asks what a thing is about.
  why_action_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  why_action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(why_action_, &QAction::triggered, this, [this] { ExplainSelected(); });
}

QDockWidget* ResultViews::AddDock(const QString& title, const QString& name, QWidget* view) {
  auto* dock = new QDockWidget(title, &window_);
  dock->setObjectName(name);
  // A view asks for no room of its own: shown beside the code, it never
  // takes height from the tool window below, and a dock smaller than the
  // view scrolls it rather than squeezing its parts over each other.
  dock->setWidget(new ViewFrame(view, dock));
  // The place the host's layout kept, else the right-hand side.
  if (window_.restoreDockWidget(dock)) {
    if (dock->isVisibleTo(&window_)) open_at_start_.push_back(dock);
  } else {
    window_.addDockWidget(Qt::RightDockWidgetArea, dock);
    unplaced_.insert(dock);
  }
  dock->hide();  // until Qorvex is connected
  QAction* entry = dock->toggleViewAction();
  entry->setEnabled(false);
  window_.ViewMenu().addAction(entry);
  // Shown from the menu: in front of the others, a width to read it in.
  connect(entry, &QAction::triggered, dock, [this, dock](bool shown) {
    if (shown) ShowDock(*dock);
  });
  return dock;
}

void ResultViews::ShowDock(QDockWidget& dock) {
  dock.show();
  dock.raise();
  if (unplaced_.erase(&dock) > 0 && !dock.isFloating() && dock.width() < 480) {
    window_.resizeDocks({&dock}, {560}, Qt::Horizontal);
  }
}

void ResultViews::Bind(QorvexDoc& doc, QorvexDocView& view) {
  doc_ = &doc;
  view_ = &view;
  // The views list where the counts come from: the runs note it.
  doc.RecordReferences(true);
  ListViewTable& procedures = view.Table(kProcedureTable);
  procedures.addAction(why_action_);
  procedures.setContextMenuPolicy(Qt::ActionsContextMenu);
  for (int64_t table = 1; table <= kResultTableCount; ++table) {
    QAbstractItemModel* model = view.Table(table).model();
    connect(model, &QAbstractItemModel::modelReset, this, [this] { ScheduleRefresh(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { ScheduleRefresh(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { ScheduleRefresh(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { ScheduleRefresh(); });
  }
  connect(&view, &QObject::destroyed, this, [this] { Unbind(); });
  distribution_->Bind(&view.Table(kProcedureTable));
  module_map_->Bind(&view.Table(kModuleTable), &view.Table(kAverageTable));
  for (QDockWidget* dock : {coupling_dock_, distribution_dock_, module_map_dock_, why_dock_}) {
    dock->toggleViewAction()->setEnabled(true);
  }
  // Those that were open when the host last closed, or when Qorvex was
  // last unloaded.
  for (QDockWidget* dock : open_at_start_) dock->show();
  open_at_start_.clear();
  // Showing them brings each to the front of its tabs: those in front when
  // Qorvex was unloaded come first again.
  for (const QPointer<QDockWidget>& dock : in_front_) {
    if (dock && dock->isVisibleTo(&window_)) dock->raise();
  }
  in_front_.clear();
  Refresh();
}

void ResultViews::Unbind() {
  doc_ = nullptr;
  distribution_->Bind(nullptr);
  module_map_->Bind(nullptr, nullptr);
  coupling_->Show({}, {});
  why_->ShowNothing({});
  // Those open now come back when Qorvex is loaded again, and the tab in
  // front of each of their groups, theirs or another dock's, with them.
  open_at_start_.clear();
  in_front_.clear();
  for (QDockWidget* dock : {coupling_dock_, distribution_dock_, module_map_dock_, why_dock_}) {
    if (!dock->isVisibleTo(&window_)) continue;
    QList<QDockWidget*> group = window_.tabifiedDockWidgets(dock);
    group.append(dock);
    for (QDockWidget* tab : group) {
      if (tab->isVisible() && !tab->visibleRegion().isEmpty() &&
          !in_front_.contains(tab)) {
        in_front_.append(tab);
      }
    }
  }
  for (QDockWidget* dock : {coupling_dock_, distribution_dock_, module_map_dock_, why_dock_}) {
    if (dock->isVisibleTo(&window_)) open_at_start_.push_back(dock);
    dock->hide();
    dock->toggleViewAction()->setEnabled(false);
  }
}

void ResultViews::ScheduleRefresh() {
  if (refresh_pending_) return;
  refresh_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    refresh_pending_ = false;
    Refresh();
  });
}

void ResultViews::Refresh() {
  // A run lets events run: its rows and counts are not complete yet, and
  // resuming the tables' repainting at its end refreshes again.
  if (doc_ == nullptr || !view_ || doc_->Running()) return;
  const std::shared_ptr<VBProject> project = doc_->MeasuredProject();
  // The matrix belongs to the rows: once they are gone (a cancelled run, a
  // change of the environment) so is what it counted.
  const bool results = project != nullptr && doc_->ListViewResult(kModuleTable).RowCount() > 0;
  std::vector<QString> modules = results ? ModuleNames() : std::vector<QString>();
  const auto n = static_cast<int64_t>(modules.size());
  const std::vector<CouplingEdge> edges = CouplingEdges(doc_->couplingMatrix, n);
  coupling_->Show(ReadCouplingCells(doc_->couplingMatrix, std::move(modules)),
                  StronglyConnectedModules(n, edges));
  if (limits_ && project != nullptr) distribution_->SetLimits(limits_(project->File()));
  distribution_->Refresh();
  module_map_->Refresh();
}

std::vector<QString> ResultViews::ModuleNames() const {
  std::vector<QString> modules;
  if (doc_ == nullptr) return modules;
  if (const std::shared_ptr<VBProject> project = doc_->MeasuredProject()) {
    for (const auto& component : project->VBComponents()) {
      modules.push_back(ToQString(component->Name()));
    }
  }
  return modules;
}

QString ResultViews::SpelledName(const RecordedReference& reference) const {
  const QString name = ToQString(reference.name);
  const std::shared_ptr<VBProject> project = doc_ != nullptr ? doc_->MeasuredProject() : nullptr;
  if (project == nullptr || reference.module < 1 ||
      reference.module > project->VBComponents().Count()) {
    return name;
  }
  const CodeModule& code = project->VBComponents().Item(reference.module)->CodeModule();
  if (reference.line < 1 || reference.line > code.CountOfLines()) return name;
  const QString line = ToQString(code.Line(reference.line));
  const qsizetype at = line.indexOf(name, 0, Qt::CaseInsensitive);
  return at < 0 ? name : line.mid(at, name.size());
}

std::vector<CellReference> ResultViews::ReferencesOfCell(int64_t from, int64_t to) const {
  std::vector<CellReference> listed;
  if (doc_ == nullptr) return listed;
  const std::vector<RecordedProcedure>& procedures = doc_->RecordedProcedures();
  for (const RecordedReference& reference : CellReferences(doc_->References(), from, to)) {
    listed.push_back({ProcedureTitle(procedures[static_cast<size_t>(reference.procedure)]),
                      reference.line, SpelledName(reference), ReferenceKindText(reference)});
  }
  return listed;
}

void ResultViews::ExplainSelected() {
  if (doc_ == nullptr) return;
  ShowDock(*why_dock_);
  const ListItem* row = doc_->ListViewResult(kProcedureTable).SelectedItem();
  const std::shared_ptr<VBProject> project = doc_->MeasuredProject();
  if (row == nullptr || project == nullptr) {
    why_->ShowNothing(QStringLiteral("Keine Zeile von \u201eProzeduren\u201c gew\u00e4hlt."));
    return;
  }
  // The row's module and header line name its procedure among the notes.
  const ProcedureLocation at = ProcedureLocations(*project).Of(*row);
  int64_t module = 0;
  for (int64_t k = 1; k <= project->VBComponents().Count(); ++k) {
    if (project->VBComponents().Item(k).get() == at.component) module = k;
  }
  const std::vector<RecordedProcedure>& procedures = doc_->RecordedProcedures();
  const std::optional<int32_t> procedure = RecordedProcedureAt(procedures, module, at.line);
  if (!procedure) {
    why_->ShowNothing(
        QStringLiteral("Zu dieser Zeile hat der letzte Lauf keine Verweise "
                       "notiert; \u201eAnalyse\u201c notiert sie."));
    return;
  }
  const FlowExplanation flow = ExplainFlow(doc_->References(), procedures, *procedure);
  const ListView& table = doc_->ListViewResult(kProcedureTable);
  auto cell = [&](const std::u16string_view title) {
    const int64_t column = table.ColumnTitled(title);
    return column > 0 ? ToQString(row->Cell(column)) : QString();
  };
  why_->Explain(procedures, *procedure, flow, ModuleNames(), cell(u"FanOut"), cell(u"InfoFlow"));
}

void ResultViews::OpenCode(int64_t module, int64_t line) {
  if (doc_ == nullptr) return;
  const std::shared_ptr<VBProject> project = doc_->MeasuredProject();
  if (project == nullptr || module < 1 || module > project->VBComponents().Count()) return;
  doc_->ShowCodeAt(*project->VBComponents().Item(module), line);
}

}  // namespace qorvex::qt
