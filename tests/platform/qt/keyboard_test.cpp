// The desktop host from the keyboard alone: Qorvex's "View" menu entry
// has a shortcut that brings the tool window up with the focus, and
// Ctrl+Tab switches the code windows wherever the focus is.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include "platform/qt/addin/addin_connection.h"
#include "tests/platform/qt/ide_fixture.h"

namespace qorvex::qt::testing {
namespace {

using KeyboardTest = IdeTest;

constexpr int64_t kProcedureTable = 1;

// Makes `window` the active window again. Offscreen, a closed dialog leaves
// no window active, and activating one that Qt still counts as active does
// nothing: another window takes the activation first.
void ActivateAgain(QWidget& window) {
  {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::activeWindow(), &window);
}

TEST_F(KeyboardTest, TheViewMenuEntrysShortcutShowsAndFocusesTheToolWindow) {
  StoreDisplayOnConnect("0");
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  HostWindow& window = session->Window();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_FALSE(Dock(*session).isVisible());
  EXPECT_EQ(MenuEntry(*session, "pentavio Qorvex").shortcut().toString(), "Ctrl+Shift+A");

  QTest::keyClick(&window.Explorer(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Dock(*session).isVisible());
  EXPECT_TRUE(Dock(*session).isAncestorOf(QApplication::focusWidget()));

  // Loaded again, the new entry has it too.
  LoadQorvex(*session, false);
  LoadQorvex(*session, true);
  EXPECT_EQ(MenuEntry(*session, "pentavio Qorvex").shortcut().toString(), "Ctrl+Shift+A");
}

TEST_F(KeyboardTest, CtrlTabSwitchesTheCodeWindowsAlsoFromATable) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  Click(AnalyseButton(*session));
  HostWindow& window = session->Window();
  ActivateAgain(window);  // the progress form had the activation
  VBComponents& components = window.Environment()->VBProjects().Item(1)->VBComponents();
  window.ShowCode(*components.Item(1));
  window.ShowCode(*components.Item(2));
  QMdiSubWindow* second = window.CodeArea().activeSubWindow();
  ASSERT_NE(second, nullptr);

  ListViewTable& table = Table(*session, kProcedureTable);
  table.setFocus();
  ASSERT_TRUE(table.hasFocus());
  QTest::keyClick(&table, Qt::Key_Tab, Qt::ControlModifier);
  QMdiSubWindow* first = window.CodeArea().activeSubWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);

  table.setFocus();
  QTest::keyClick(&table, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window.CodeArea().activeSubWindow(), second);
}

}  // namespace
}  // namespace qorvex::qt::testing
