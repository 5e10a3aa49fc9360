// The host's layout as a user arranges it: opening Qorvex's views, a run
// and load messages leave the tool window's place and size, and the splits
// the user dragged stay where they were put; code windows opened from the
// coupling matrix lie inside the code area; the views open when Qorvex
// is unloaded are open again when it is loaded again.
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTest>

#include "tests/platform/qt/ide_fixture.h"

namespace qorvex::qt::testing {
namespace {

class HostLayoutTest : public IdeTest {
 protected:
  // Drags the handle between the first two parts of a splitter by `pixels`.
  static void DragSplit(QSplitter& splitter, int pixels) {
    QSplitterHandle* handle = splitter.handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from + (splitter.orientation() == Qt::Vertical ? QPoint(0, pixels)
                                                                     : QPoint(pixels, 0));
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), handle->mapToGlobal(QPointF(to)),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
  }

  // The title of the tab in front of the dock tabs that hold `title`.
  static std::string TabInFront(const QMainWindow& window, const QString& title) {
    for (const QTabBar* tabs : window.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
      if (!tabs->isVisible()) continue;
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title) return tabs->tabText(tabs->currentIndex()).toStdString();
      }
    }
    return {};
  }

  void Run(const IdeSession& session) const {
    Click(AnalyseButton(session));
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.Views().Coupling().Model().rowCount() > 0; }));
    QTest::qWait(50);  // the views' refresh and what it lays out again
  }
};

TEST_F(HostLayoutTest, ViewsARunAndLoadMessagesLeaveTheToolWindowsSize) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  QDockWidget& tool = Dock(*session);
  QTest::qWait(50);
  const QSize size = tool.size();
  ASSERT_GT(size.height(), 300);
  for (const QString title : {"Kopplung", "Verteilung", "Modulkarte", "Warum?"}) {
    MenuEntry(*session, title).trigger();
    QTest::qWait(50);
    EXPECT_EQ(tool.size(), size) << title.toStdString();
  }
  Run(*session);  // with "Modulkarte" in front
  EXPECT_EQ(tool.size(), size);

  // Messages share the bottom as a tab: the tool window keeps its width.
  session->Window().AddProjects({scratch_.path() + "/missing.vbp"});
  QDockWidget& messages = session->Window().MessagesDock();
  ASSERT_TRUE(messages.isVisible());
  EXPECT_TRUE(session->Window().tabifiedDockWidgets(&messages).contains(&tool));
  EXPECT_EQ(tool.width(), size.width());
}

TEST_F(HostLayoutTest, SplitsStayWhereTheUserPutThem) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  QDockWidget& tool = Dock(*session);
  session->Window().resizeDocks({&tool}, {300}, Qt::Vertical);
  MenuEntry(*session, "Kopplung").trigger();
  Run(*session);
  EXPECT_EQ(tool.height(), 300);

  QSplitter& split = session->Views().Coupling().Split();
  const int matrix = split.sizes()[0];
  DragSplit(split, -40);
  ASSERT_EQ(split.sizes()[0], matrix - 40);
  Run(*session);
  EXPECT_EQ(tool.height(), 300);
  EXPECT_EQ(split.sizes()[0], matrix - 40);
}

TEST_F(HostLayoutTest, CodeWindowsOpenedFromTheMatrixLieInsideTheCodeArea) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  session->Window().resize(1600, 1000);  // as a maximised host on such a screen
  MenuEntry(*session, "Kopplung").trigger();
  Run(*session);
  CouplingView& view = session->Views().Coupling();
  const QWidget& room = *session->Window().CodeArea().viewport();
  // Each cascades from the last.
  const QStringList from = {"modGlobals", "modFormat", "modDatei", "clsBuchung", "clsKonto",
                            "frmMain",    "frmBuchung"};
  for (const QString& module : from) {
    SCOPED_TRACE(module.toStdString());
    // The row's first cell that counts references.
    CouplingMatrixModel& model = view.Model();
    int row = 0;
    while (row < model.rowCount() && model.headerData(row, Qt::Vertical, Qt::DisplayRole) != module) {
      ++row;
    }
    int column = 0;
    while (column < model.columnCount() && model.Count(model.index(row, column)) == 0) ++column;
    ASSERT_LT(column, model.columnCount());
    ASSERT_TRUE(view.SelectCell(module, model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
    QTreeWidget& list = view.References();
    ASSERT_GT(list.topLevelItemCount(), 0);
    const QPoint reference = list.visualItemRect(list.topLevelItem(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, reference);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, reference);
    QMdiSubWindow* window = session->Window().CodeArea().currentSubWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->windowTitle().contains(module));
    EXPECT_TRUE(room.rect().contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y() << " "
        << window->geometry().width() << "x" << window->geometry().height() << " in "
        << room.width() << "x" << room.height();
  }
}

TEST_F(HostLayoutTest, TheViewsOpenWhenQorvexWasUnloadedComeBackWhenItIsLoadedAgain) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  ResultViews& views = session->Views();
  MenuEntry(*session, "Kopplung").trigger();
  MenuEntry(*session, "Modulkarte").trigger();
  LoadQorvex(*session, false);
  ASSERT_EQ(session->Document(), nullptr);
  EXPECT_FALSE(views.CouplingDock().isVisible());
  EXPECT_FALSE(views.ModuleMapDock().isVisible());
  for (int again = 0; again < 2; ++again) {
    LoadQorvex(*session, true);
    ASSERT_NE(session->Document(), nullptr);
    EXPECT_TRUE(views.CouplingDock().isVisible());
    EXPECT_TRUE(views.ModuleMapDock().isVisible());
    EXPECT_FALSE(views.DistributionDock().isVisible());
    EXPECT_FALSE(views.WhyDock().isVisible());
    LoadQorvex(*session, false);
  }
}

// The tab in front of each group that holds one of Qorvex's views is in
// front again after Qorvex is unloaded and loaded again, whichever it was.
TEST_F(HostLayoutTest, TheTabInFrontComesBackWhenQorvexIsLoadedAgain) {
  for (const QString front : {"Kopplung", "Projekt-Explorer", "Modulkarte"}) {
    SCOPED_TRACE(front.toStdString());
    std::unique_ptr<IdeSession> session = Start({ExampleProject()});
    HostWindow& window = session->Window();
    MenuEntry(*session, "Modulkarte").trigger();
    MenuEntry(*session, "Kopplung").trigger();
    QDockWidget& raised = *window.findChild<QDockWidget*>(
        front == "Kopplung"     ? "QorvexCoupling"
        : front == "Modulkarte" ? "QorvexModuleMap"
                                : "ProjectExplorer");
    raised.raise();
    QTest::qWait(50);
    ASSERT_EQ(TabInFront(window, "Kopplung"), front.toStdString());
    LoadQorvex(*session, false);
    LoadQorvex(*session, true);
    QTest::qWait(50);
    EXPECT_TRUE(session->Views().CouplingDock().isVisibleTo(&window));
    EXPECT_EQ(TabInFront(window, "Kopplung"), front.toStdString());
  }
}

}  // namespace
}  // namespace qorvex::qt::testing
