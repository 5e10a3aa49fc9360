/*
 * Drives a whole session as a user would: a test starts it, asks for the widget behind a control,
 * and sends mouse clicks to that widget. Most accessors go from the session to its document, pick
 * a control there, and have the document view find the widget. What is absent ends in an exception
 * with a message instead of a null pointer, so Qorvex must be connected and its tool window open
 * before they are called. The stored setting is read and written directly in the scratch
 * configuration folder, without a session.
 */
#include "tests/platform/qt/ide_fixture.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <stdexcept>

#include "bench/project_generator.h"
#include "connect/connect.h"

namespace qorvex::qt::testing {
namespace {

constexpr char16_t kSection[] = u"Settings";
constexpr char16_t kKey[] = u"DisplayOnConnect";
// Handed over as the default, so getting it back means that nothing is stored. A test can't store
// this very text and read it back.
constexpr char16_t kNone[] = u"<none>";

template <class View>
View& ViewOf(const IdeSession& session, const Control& control) {
  QorvexDocView* view = session.DocumentView();
  if (view == nullptr) throw std::runtime_error("Qorvex's tool window is not open");
  // A dynamic_cast of a null pointer gives null again, so a control without a view and one with a
  // view of another kind end in the same exception.
  auto* widget = dynamic_cast<View*>(view->ViewOf(control));
  if (widget == nullptr) throw std::runtime_error("the control has no view of that kind");
  return *widget;
}

QorvexDoc& Document(const IdeSession& session) {
  if (session.Document() == nullptr) throw std::runtime_error("Qorvex is not connected");
  return *session.Document();
}

}  // namespace

std::unique_ptr<IdeSession> IdeTest::Start(const std::vector<std::string>& inputs,
                                           HostWindowOptions options,
                                           ProcedureLimitsReader limits) {
  auto session = std::make_unique<IdeSession>(std::move(options), std::move(limits));
  session->Start(inputs);
  // An EXPECT only records the failure, so the session is returned even when the window didn't
  // appear in time. The wait matters because the clicks are aimed at positions in laid-out
  // widgets.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&session->Window()));
  return session;
}

std::optional<std::string> IdeTest::DisplayOnConnect() const {
  settings::IniSettingsStore store(SettingsFolder());
  const std::u16string value = store.GetSetting(kApplicationTitle, kSection, kKey, kNone);
  if (value == kNone) return std::nullopt;
  return QString::fromStdU16String(value).toStdString();
}

void IdeTest::StoreDisplayOnConnect(const std::string& value) const {
  settings::IniSettingsStore(SettingsFolder())
      .SaveSetting(kApplicationTitle, kSection, kKey,
                   QString::fromStdString(value).toStdU16String());
}

QPushButton& IdeTest::AnalyseButton(const IdeSession& session) const {
  return ViewOf<QPushButton>(session, Document(session).C_Analyse);
}

QComboBox& IdeTest::ProjectList(const IdeSession& session) const {
  return ViewOf<QComboBox>(session, Document(session).ComboProjekt);
}

QComboBox& IdeTest::ModuleList(const IdeSession& session) const {
  return ViewOf<QComboBox>(session, Document(session).ComboModul);
}

QTabBar& IdeTest::Tabs(const IdeSession& session) const {
  // The view of the control is the whole tab widget; clicks and tabRect need the bar inside it.
  return *ViewOf<QTabWidget>(session, Document(session).TabStrip1).tabBar();
}

ListViewTable& IdeTest::Table(const IdeSession& session, int64_t index) const {
  return ViewOf<ListViewTable>(session, Document(session).ListViewResult(index));
}

QDockWidget& IdeTest::Dock(const IdeSession& session) const {
  QDockWidget* dock = session.Window().ToolWindows().DockOf(kToolWindowPositionKey);
  if (dock == nullptr) throw std::runtime_error("no dock for Qorvex's tool window");
  return *dock;
}

QStringList IdeTest::Entries(const QComboBox& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
  return entries;
}

void IdeTest::Click(QWidget& widget) const { QTest::mouseClick(&widget, Qt::LeftButton); }

void IdeTest::Click(QCheckBox& box) const {
  QStyleOptionButton option;
  option.initFrom(&box);
  // The style decides where the indicator sits, and it works that out from the option, which
  // initFrom fills with the box's rectangle and state.
  const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
  QTest::mouseClick(&box, Qt::LeftButton, {}, indicator.center());
}

void IdeTest::ClickHeader(ListViewTable& table, int column) const {
  QHeaderView* header = table.horizontalHeader();
  // The section's position already allows for horizontal scrolling, so the point fits the viewport
  // that is clicked: a section at 120 that is 80 wide is hit at 160.
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

void IdeTest::ClickTab(QTabBar& tabs, int index) const {
  QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
}

QAction& IdeTest::MenuEntry(const IdeSession& session, const QString& text) const {
  for (QAction* menu : session.Window().menuBar()->actions()) {
    // An action placed directly in the menu bar has no menu to search.
    if (menu->menu() == nullptr) continue;
    for (QAction* entry : menu->menu()->actions()) {
      // text() returns a copy, so removing the mnemonic mark leaves the action as it is: "&Neu" is
      // compared as "Neu". If two menus hold the same text, the first one wins.
      if (entry->text().remove('&') == text) return *entry;
    }
  }
  throw std::runtime_error("no menu entry " + text.toStdString());
}

AddInManagerDialog& IdeTest::OpenManager(const IdeSession& session, const QString& id) const {
  MenuEntry(session, "Add-In-Manager \u2026").trigger();
  // Looked up as soon as trigger() returns, so the menu entry has to show the dialog without
  // waiting for it to be closed.
  auto* dialog = session.Window().findChild<AddInManagerDialog*>();
  if (dialog == nullptr || !dialog->isVisible()) throw std::runtime_error("no add-in manager");
  SelectAddIn(*dialog, id);
  return *dialog;
}

void IdeTest::SelectAddIn(AddInManagerDialog& manager, const QString& id) const {
  const QAbstractItemModel& rows = *manager.List().model();
  for (int r = 0; r < rows.rowCount(); ++r) {
    const QModelIndex cell = rows.index(r, AddInListModel::kId);
    if (cell.data().toString() != id) continue;
    // visualRect is given in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(manager.List().viewport(), Qt::LeftButton, {},
                      manager.List().visualRect(cell).center());
    return;
  }
  throw std::runtime_error("the add-in manager lists no " + id.toStdString());
}

void IdeTest::LoadQorvex(const IdeSession& session, bool loaded) const {
  AddInManagerDialog& manager = OpenManager(session);
  // A click toggles the box, so one that is already in the wanted state is left alone: with
  // `loaded` true and the box ticked, a click would untick it.
  if (manager.LoadedBox().isChecked() != loaded) Click(manager.LoadedBox());
  manager.accept();
}

std::string IdeTest::GenerateProject(const std::string& folder, int64_t lines) const {
  const std::string directory = scratch_.path() + "/" + folder;
  // The seed is fixed so that each call with the same number of lines asks the generator for the
  // same project.
  bench::WriteProject({.lines = lines, .seed = 7}, directory);
  return directory + "/Generated.vbp";
}

}  // namespace qorvex::qt::testing
