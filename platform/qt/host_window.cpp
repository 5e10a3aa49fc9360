/*
 * Builds the main window around the object model's root and connects menus, explorer, code windows
 * and tool windows to it. A menu command takes paths from a dialog or the project the explorer is
 * on, calls the function of the same name in namespace qt, and passes the load messages to Report,
 * which also brings the actions and the title up to date. The constructor's order counts: the
 * docks and actions must exist before the layout is restored and the actions are updated. Layout
 * and last folder go through short-lived QSettings objects on one ini file.
 */
#include "platform/qt/host_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "platform/qt/code_page_menu.h"
#include "platform/qt/environment_projects.h"
#include "platform/qt/host_settings.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/repeated_names.h"
#include "platform/qt/window_frame_hints.h"

namespace qorvex::qt {
namespace {

// Written with the saved state and checked on restoring: Qt refuses a state with another number,
// so raising it discards old dock layouts while the window geometry, saved separately, still
// applies.
constexpr int kLayoutVersion = 1;
// Both letter cases are listed because a file dialog may match the patterns case-sensitively.
const QString kProjectFilter =
    QStringLiteral("Visual Basic-Projekte (*.vbp *.vbg *.VBP *.VBG);;Alle Dateien (*)");

std::vector<std::string> ToInputs(const QStringList& paths) {
  std::vector<std::string> inputs;
  for (const QString& p : paths) inputs.push_back(p.toStdString());
  return inputs;
}

bool HasCode(const VBComponent& component) {
  return component.Type() != kResFile && component.Type() != kRelatedDocument;
}

}  // namespace

// The explorer is built from vbe_ in the initialiser list. That works because vbe_ is declared
// before it and members are initialised in the order of their declaration.
HostWindow::HostWindow(HostWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      code_area_(new QMdiArea(this)),
      explorer_(new ProjectExplorer(vbe_->VBProjects())),
      explorer_dock_(new QDockWidget(QStringLiteral("Projekt-Explorer"), this)),
      messages_(new LoadMessagesView),
      messages_dock_(new QDockWidget(QStringLiteral("Meldungen"), this)) {
  if (options_.settings_file.isEmpty()) options_.settings_file = HostSettingsFile();
  FrameMessageBoxes();
  // The dock list a right click would offer includes the emptied docks
  // closed tool windows leave behind.
  setContextMenuPolicy(Qt::PreventContextMenu);

  code_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  code_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(code_area_);

  // saveState and restoreState know a dock by its object name; changing the name loses the place
  // users have saved for it.
  explorer_dock_->setObjectName(QStringLiteral("ProjectExplorer"));
  // The explorer was made without a parent; the dock takes ownership of it here, as the other dock
  // does of the messages view.
  explorer_dock_->setWidget(explorer_);
  addDockWidget(Qt::RightDockWidgetArea, explorer_dock_);
  messages_dock_->setObjectName(QStringLiteral("Messages"));
  messages_dock_->setWidget(messages_);
  addDockWidget(Qt::BottomDockWidgetArea, messages_dock_);

  code_windows_ = std::make_unique<CodeWindows>(*code_area_, vbe_->VBProjects());
  tool_windows_ = std::make_unique<DockToolWindows>(*this, classes_, options_.document_views);
  // A tool window and the messages share the bottom as tabs: neither takes
  // the other's width.
  tool_windows_->PlaceNewBeside(messages_dock_);
  // Must come before the first UpdateActions, which uses the action pointers without a test; they
  // are null until the menus are built.
  BuildMenus();
  // The host is shared, yet it gets plain pointers to parts this window owns, which is why the
  // destructor detaches it.
  host_ = std::make_shared<DesktopHost>(
      DesktopHost::Parts{code_windows_.get(), tool_windows_.get(), &command_bars_, &events_});
  vbe_->SetHost(host_);

  connect(explorer_, &ProjectExplorer::ComponentActivated, this, [this](VBComponent* component) {
    if (HasCode(*component)) ShowCode(*component);
  });
  connect(explorer_, &QTreeWidget::currentItemChanged, this, [this] {
    UpdateActions();
    UpdateTitle();
  });
  statusBar()->showMessage(QStringLiteral("Bereit"));
  // The first window fits the screen it opens on, also where a scale
  // factor makes that screen small; a saved layout brings its own size.
  QSize first(1200, 800);
  // On a screen with 1280 x 720 available, nine tenths are 1152 x 648, so the first size becomes
  // 1152 x 648 instead of 1200 x 800.
  if (const QScreen* on = screen()) first = first.boundedTo(on->availableGeometry().size() * 0.9);
  resize(first);
  resizeDocks({explorer_dock_}, {320}, Qt::Horizontal);
  resizeDocks({messages_dock_}, {140}, Qt::Vertical);
  // Hidden before the layout is restored, so a saved state in which the dock was open can show it
  // again.
  messages_dock_->hide();  // until there is something to report
  RestoreLayout();
  UpdateActions();
  UpdateTitle();
}

HostWindow::~HostWindow() {
  // Objects of the model may outlive this window: they lose their host.
  host_->Detach();
  vbe_->SetHost(nullptr);
  // Done in the body, while the docks still exist: the members go after it, and the child widgets
  // only in the base class's destructor.
  tool_windows_->CloseAll();
}

// With the window as context object the connection ends with it, so `run` may capture `this`. The
// checked flag of `triggered` is dropped, as `run` takes no argument.
QAction* HostWindow::AddMenuAction(QMenu* menu, const QString& caption, std::function<void()> run) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, std::move(run));
  return action;
}

void HostWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  AddMenuAction(file, QStringLiteral("Projekt \u00f6&ffnen..."), [this] {
    // A cancelled dialog gives an empty list, on which OpenProjects returns before it touches the
    // open projects.
    OpenProjects(AskForProjectFiles(QStringLiteral("Projekt \u00f6ffnen")));
  })->setShortcut(QKeySequence::Open);
  AddMenuAction(file, QStringLiteral("Ordner \u00f6ffnen..."),
                [this] { OpenProjects(AskForFolder(QStringLiteral("Ordner \u00f6ffnen"))); });
  AddMenuAction(file, QStringLiteral("Projekt &hinzuf\u00fcgen..."), [this] {
    AddProjects(AskForProjectFiles(QStringLiteral("Projekt hinzuf\u00fcgen")));
  });
  AddMenuAction(file, QStringLiteral("Ordner hinzuf\u00fcgen..."),
                [this] { AddProjects(AskForFolder(QStringLiteral("Ordner hinzuf\u00fcgen"))); });
  remove_action_ = AddMenuAction(file, QStringLiteral("Projekt &entfernen"), [this] {
    if (VBProject* project = explorer_->CurrentProject()) RemoveProject(*project);
  });
  reload_action_ = AddMenuAction(file, QStringLiteral("Projekt &neu laden"), [this] {
    if (VBProject* project = explorer_->CurrentProject()) ReloadProject(*project);
  });
  file->addMenu(new CodePageMenu(
      options_.load.encoding, [this](const std::string& name) { SetEncoding(name); }, file));
  file->addSeparator();
  AddMenuAction(file, QStringLiteral("&Beenden"), [this] {
    close();
  })->setShortcut(QKeySequence::Quit);

  view_menu_ = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  code_action_ = AddMenuAction(view_menu_, QStringLiteral("&Code"), [this] {
    if (VBComponent* component = explorer_->CurrentComponent()) ShowCode(*component);
  });
  code_action_->setShortcut(Qt::Key_F7);
  // The dock's own checkable action follows its visibility, so closing the dock from its frame
  // unticks the menu entry without code here.
  QAction* explorer = explorer_dock_->toggleViewAction();
  explorer->setText(QStringLiteral("Projekt-&Explorer"));
  explorer->setShortcut(Qt::CTRL | Qt::Key_R);
  view_menu_->addAction(explorer);
  QAction* messages = messages_dock_->toggleViewAction();
  messages->setText(QStringLiteral("&Meldungen"));
  view_menu_->addAction(messages);
  // Without the option the menu is still there for the user; only the command bar over it is not
  // registered.
  if (options_.view_bar) command_bars_.Add(MenuCommandBar::Over(view_menu_, u"View"));

  addins_menu_ = menuBar()->addMenu(QStringLiteral("A&dd-Ins"));

  QMenu* windows = menuBar()->addMenu(QStringLiteral("&Fenster"));
  AddMenuAction(windows, QStringLiteral("\u00dc&berlappend"),
                [this] { code_area_->cascadeSubWindows(); });
  AddMenuAction(windows, QStringLiteral("&Nebeneinander"),
                [this] { code_area_->tileSubWindows(); });
  // Wherever the focus is, a table of a tool window included: the tables
  // take no Ctrl+Tab themselves, and the MDI area answers it only inside.
  windows->addSeparator();
  AddMenuAction(windows, QStringLiteral("N\u00e4chstes Fenster"), [this] {
    code_area_->activateNextSubWindow();
  })->setShortcuts(QKeySequence::NextChild);
  AddMenuAction(windows, QStringLiteral("Vorheriges Fenster"), [this] {
    code_area_->activatePreviousSubWindow();
  })->setShortcuts(QKeySequence::PreviousChild);
}

void HostWindow::RestoreLayout() {
  QSettings settings(options_.settings_file, QSettings::IniFormat);
  // The keys go in before restoreState, which places only docks that exist by then. The empty
  // docks are hidden last, since the restored state may show them again.
  tool_windows_->KeepPlaces(settings.value("ToolWindows/Keys").toStringList());
  // On a first start the values are empty; both restore calls then fail without effect and the
  // sizes set in the constructor stand.
  restoreGeometry(settings.value("MainWindow/Geometry").toByteArray());
  restoreState(settings.value("MainWindow/State").toByteArray(), kLayoutVersion);
  tool_windows_->HideEmptyDocks();
}

void HostWindow::SaveLayout() {
  QSettings settings(options_.settings_file, QSettings::IniFormat);
  settings.setValue("MainWindow/Geometry", saveGeometry());
  settings.setValue("MainWindow/State", saveState(kLayoutVersion));
  // The keys belong to the state saved above: RestoreLayout needs both to put the tool windows
  // back.
  settings.setValue("ToolWindows/Keys", tool_windows_->Keys());
  settings.sync();
}

void HostWindow::closeEvent(QCloseEvent* event) {
  // Saved before the base class handles the event, while window and docks are still as the user
  // left them.
  SaveLayout();
  QMainWindow::closeEvent(event);
}

void HostWindow::OpenProjects(const std::vector<std::string>& inputs) {
  if (inputs.empty()) return;
  // The qualification is needed: inside the class the bare name finds the member function, not the
  // free one.
  Report(qt::OpenProjects(*vbe_, inputs, options_.load));
}

void HostWindow::AddProjects(const std::vector<std::string>& inputs) {
  if (inputs.empty()) return;
  Report(qt::AddProjects(*vbe_, inputs, options_.load));
}

void HostWindow::RemoveProject(VBProject& project) {
  qt::RemoveProject(*vbe_, project);
  // There is nothing to report, but the call sets the status bar back and updates the actions and
  // the title.
  Report({});
}

void HostWindow::ReloadProject(VBProject& project) {
  // After a successful reload `project` may be gone; do not use it below this call.
  Report(qt::ReloadProject(*vbe_, project, options_.load));
}

void HostWindow::SetEncoding(const std::string& name) {
  if (name == options_.load.encoding) return;
  options_.load.encoding = name;
  // Each in turn goes last: when all are read again, they stand as before.
  std::vector<std::shared_ptr<VBProject>> open;
  // Reloading changes the collection, so the loop below runs over a copy. Its shared pointers also
  // keep each old project alive until all have been handled.
  for (const auto& project : vbe_->VBProjects()) open.push_back(project);
  std::vector<LoadMessage> messages;
  // A, B, C becomes B, C, A, then C, A, B, then A, B, C again. A project whose file does not load
  // stays where it is, with its old content.
  for (const auto& project : open) {
    for (LoadMessage& m : qt::ReloadProject(*vbe_, *project, options_.load)) {
      messages.push_back(std::move(m));
    }
  }
  // Reported once for all projects, so the status bar shows the total: two messages from one and
  // one from another read as 3.
  Report(messages);
}

void HostWindow::ShowCode(VBComponent& component) {
  // Called for its effect, the result being dropped: the window is looked up only afterwards, and
  // a component without one is left alone.
  code_windows_->PaneFor(component);
  if (CodeWindow* window = code_windows_->WindowOf(component)) window->Focus();
}

void HostWindow::Report(const std::vector<LoadMessage>& messages) {
  messages_->Append(messages);
  if (messages.empty()) {
    statusBar()->showMessage(QStringLiteral("Bereit"));
  } else {
    statusBar()->showMessage(messages.size() == 1
                                 ? QStringLiteral("1 Meldung beim Laden")
                                 : QStringLiteral("%1 Meldungen beim Laden").arg(messages.size()));
    // An empty report does not hide the dock again; that is left to the user.
    messages_dock_->show();
    messages_dock_->raise();  // in front of a tool window it shares its place with
  }
  UpdateActions();
  UpdateTitle();
}

void HostWindow::UpdateActions() {
  const bool project = explorer_->CurrentProject() != nullptr;
  remove_action_->setEnabled(project);
  reload_action_->setEnabled(project);
  code_action_->setEnabled(explorer_->CurrentComponent() != nullptr);
}

void HostWindow::UpdateTitle() {
  // The project the explorer is on, else the first.
  const VBProjects& projects = vbe_->VBProjects();
  const VBProject* project = explorer_->CurrentProject();
  // The collection counts from 1, and the count is tested first so that Item(1) is not asked of an
  // empty one.
  if (project == nullptr && projects.Count() > 0) project = projects.Item(1).get();
  const QString title = QStringLiteral("qorvex-ide");
  if (project == nullptr) {
    setWindowTitle(title);
    return;
  }
  int64_t k = 1;
  while (k < projects.Count() && projects.Item(k).get() != project) ++k;
  // ShownNames counts from 0, hence k - 1. The loop takes the last position untested, so k does
  // not run past it: for the third of three projects it stops at 3 and index 2 is read.
  setWindowTitle(ShownNames(projects)[static_cast<size_t>(k - 1)] + QStringLiteral(" - ") + title);
}

std::vector<std::string> HostWindow::AskForProjectFiles(const QString& title) {
  const QStringList files =
      QFileDialog::getOpenFileNames(this, title, LastFolder(), kProjectFilter);
  // Only a real choice is remembered; cancelling keeps the folder from before. The first file
  // stands for the whole selection.
  if (!files.isEmpty()) KeepLastFolder(QFileInfo(files.front()).absolutePath());
  return ToInputs(files);
}

std::vector<std::string> HostWindow::AskForFolder(const QString& title) {
  const QString folder = QFileDialog::getExistingDirectory(this, title, LastFolder());
  if (folder.isEmpty()) return {};
  KeepLastFolder(folder);
  return {folder.toStdString()};
}

// With nothing saved yet the result is empty, and Qt's dialogs start in the working directory.
QString HostWindow::LastFolder() const {
  return QSettings(options_.settings_file, QSettings::IniFormat)
      .value("Dialogs/LastFolder")
      .toString();
}

void HostWindow::KeepLastFolder(const QString& folder) {
  QSettings settings(options_.settings_file, QSettings::IniFormat);
  settings.setValue("Dialogs/LastFolder", folder);
  // Writes the file at once, so the folder is kept even if the program does not end normally.
  settings.sync();
}

}  // namespace qorvex::qt
