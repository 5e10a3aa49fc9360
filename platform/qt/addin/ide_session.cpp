#include "platform/qt/addin/ide_session.h"

#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QTimer>

#include "source/utf.h"

namespace qorvex::qt {
namespace {

// Closing the main window while a run is in progress presses the run's
// "Abbrechen": the host quits once the run has returned, which it then does
// at its next poll instead of at its end.
class StopRunOnClose : public QObject {
 public:
  StopRunOnClose(const IdeSession& session, QObject* window) : QObject(window), session_(session) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    QorvexDoc* doc = session_.Document();
    if (doc != nullptr && doc->ProgressForm() != nullptr) doc->ProgressForm()->C_Abbrechen.Press();
    return false;
  }

 private:
  const IdeSession& session_;
};

}  // namespace

IdeSession::IdeSession(HostWindowOptions options, ProcedureLimitsReader limits)
    : settings_(settings::IniSettingsStore::ForCurrentUser()) {
  options.document_views = [this](UserDocument& document, QWidget* parent) -> QWidget* {
    auto* doc = dynamic_cast<QorvexDoc*>(&document);
    if (doc == nullptr) return nullptr;
    auto* view = new QorvexDocView(*doc, runtime_.Windows(), parent);
    views_->Bind(*doc, *view);
    // The explorer, and so the window's title, follow the project selected
    // in Qorvex's list, once the list's control has taken the selection (a
    // user's pick moves the widget first).
    auto* projects = static_cast<QComboBox*>(view->ViewOf(doc->ComboProjekt));
    const auto follow = [this, doc, view] {
      QTimer::singleShot(0, view, [this, doc] {
        const std::shared_ptr<VBProject> project = doc->SelectedProject();
        if (project == nullptr) return;
        if (QTreeWidgetItem* item = window_->Explorer().ItemOf(*project)) {
          window_->Explorer().setCurrentItem(item);
        }
      });
    };
    QObject::connect(projects, &QComboBox::currentIndexChanged, view, follow);
    QObject::connect(projects, &QComboBox::activated, view, follow);
    return view;
  };
  window_ = std::make_unique<HostWindow>(std::move(options));
  views_ = new ResultViews(*window_, std::move(limits));
  connection_ = std::make_unique<AddInConnection>(*window_, runtime_.Runtime(), settings_);
  // Qorvex is the one add-in this host can create, known to the user by
  // its class's description.
  const std::u16string name = window_->Classes().Description(kConnectProgId);
  manager_ = std::make_unique<AddInManager>(
      settings::AddInList::ForCurrentUser(),
      std::vector<AddInManager::Creatable>{
          {ToUtf8(kConnectProgId), QString::fromStdU16String(name), connection_.get()}});
  QAction* open_manager = window_->AddInsMenu().addAction(QStringLiteral("&Add-In-Manager \u2026"));
  QObject::connect(open_manager, &QAction::triggered, window_.get(),
                   [this] { OpenAddInManager(); });
  window_->installEventFilter(new StopRunOnClose(*this, window_.get()));
}

IdeSession::~IdeSession() {
  Quit();
  delete manager_dialog_.data();  // it refers to the manager
}

void IdeSession::Start(const std::vector<std::string>& inputs) {
  try {
    manager_->Load();
  } catch (const HostError& error) {
    ShowAddInListError(window_.get(), QStringLiteral("nicht gelesen"), error);
  }
  manager_->ConnectAtStartup();
  window_->OpenProjects(inputs);
  window_->show();
  manager_->StartupComplete();
}

void IdeSession::Quit() {
  try {
    manager_->Quit();
  } catch (const HostError& error) {
    ShowAddInListError(window_.get(), QStringLiteral("nicht gespeichert"), error);
  }
}

AddInManagerDialog& IdeSession::OpenAddInManager() {
  if (!manager_dialog_) manager_dialog_ = new AddInManagerDialog(*manager_, window_.get());
  manager_dialog_->Refresh();
  manager_dialog_->open();
  return *manager_dialog_;
}

QorvexDoc* IdeSession::Document() const {
  qorvex::Connect* connect = connection_->Instance();
  return connect != nullptr ? connect->DocInstance.get() : nullptr;
}

QorvexDocView* IdeSession::DocumentView() const {
  QDockWidget* dock = window_->ToolWindows().DockOf(kToolWindowPositionKey);
  return dock != nullptr ? dynamic_cast<QorvexDocView*>(dock->widget()) : nullptr;
}

}  // namespace qorvex::qt
