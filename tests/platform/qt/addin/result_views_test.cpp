// Qorvex's views of the last run, driven with the mouse and the keyboard
// after a run on the example project: the coupling matrix's cells are the
// module detail's lists, a click on a cell lists the references that make
// it and a double-click on one opens the code there; "Warum?" lists the
// references whose counts are a row's FanOut and the factors of its
// InfoFlow; the histogram's bars count every procedure, with the limits of
// the project's limits file, and a click on a bar filters the table.
#include <QApplication>
#include <QHeaderView>
#include <QStatusBar>
#include <QTest>

#include "apps/qorvex-ide/project_limits.h"
#include "platform/qt/addin/cell_number.h"
#include "platform/qt/code_editor.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/ide_fixture.h"
#include "ui/module_coupling.h"

namespace qorvex::qt::testing {
namespace {

class ResultViewsTest : public IdeTest {
 protected:
  // A session after a run on the example project, its main window active
  // (offscreen no window manager makes it so once the progress form has
  // gone), the view `title` shown.
  std::unique_ptr<IdeSession> Analysed(const QString& title) {
    std::unique_ptr<IdeSession> session =
        Start({ExampleProject()}, {}, qorvex::ide::ReadProjectLimits);
    Click(AnalyseButton(*session));
    session->Window().activateWindow();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == &session->Window(); }));
    MenuEntry(*session, title).trigger();
    // The views read the results once the run's notices have been handled.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return session->Views().Coupling().Model().rowCount() > 0; }));
    return session;
  }

  static VBComponent& ComponentOf(const IdeSession& session, const QString& name) {
    for (const auto& component :
         session.Window().Environment()->VBProjects().Item(1)->VBComponents()) {
      if (ToQString(component->Name()) == name) return *component;
    }
    throw std::runtime_error("no component " + name.toStdString());
  }

  // Whether the code line of the component holds the name (in any case).
  static bool LineHolds(const IdeSession& session, const QString& module, int64_t line,
                        const QString& name) {
    const CodeModule& code = ComponentOf(session, module).CodeModule();
    return ToQString(code.Line(line)).contains(name, Qt::CaseInsensitive);
  }

  static void ClickCell(QAbstractItemView& view, const QModelIndex& cell, bool twice = false) {
    view.scrollTo(cell);
    const QPoint centre = view.visualRect(cell).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    if (twice) QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
  }

  static int SectionNamed(const QAbstractItemModel& model, Qt::Orientation orientation,
                          const QString& name) {
    const int count = orientation == Qt::Horizontal ? model.columnCount() : model.rowCount();
    for (int s = 0; s < count; ++s) {
      if (model.headerData(s, orientation, Qt::DisplayRole).toString() == name) return s;
    }
    return -1;
  }

  static QStringList ShownRowTexts(const ListViewTable& table, int column) {
    QStringList texts;
    for (int r = 0; r < table.model()->rowCount(); ++r) {
      if (!table.isRowHidden(r)) texts << table.model()->index(r, column).data().toString();
    }
    return texts;
  }
};

TEST_F(ResultViewsTest, TheMatrixCellsAreTheCouplingListsOfEveryModule) {
  std::unique_ptr<IdeSession> session = Analysed("Kopplung");
  const CouplingView& view = session->Views().Coupling();
  const VBComponents& components =
      session->Window().Environment()->VBProjects().Item(1)->VBComponents();
  for (const int order : {CouplingView::kClusteredOrder, CouplingView::kComponentOrder}) {
    view.Order().setCurrentIndex(order);
    const QAbstractItemModel& matrix = *view.Matrix().model();
    ASSERT_EQ(matrix.rowCount(), components.Count());
    for (int r = 0; r < matrix.rowCount(); ++r) {
      const QString module = matrix.headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
      SCOPED_TRACE(module.toStdString() + " order " + std::to_string(order));
      const std::optional<ModuleCoupling> coupling =
          CouplingOfModule(session->Document()->couplingMatrix, components, ToU16(module));
      ASSERT_TRUE(coupling.has_value());
      // Row r lists what the module uses, column r what uses it; no other
      // cell of either is filled.
      for (const auto& [list, orientation] : {std::pair{&coupling->fan_out, Qt::Horizontal},
                                              std::pair{&coupling->fan_in, Qt::Vertical}}) {
        int filled = 0;
        for (int s = 0; s < matrix.rowCount(); ++s) {
          const QModelIndex cell =
              orientation == Qt::Horizontal ? matrix.index(r, s) : matrix.index(s, r);
          filled += cell.data().toString().isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(filled, static_cast<int>(list->size()));
        for (const ModuleReference& other : *list) {
          const int s = SectionNamed(matrix, orientation, ToQString(other.module));
          const QModelIndex cell =
              orientation == Qt::Horizontal ? matrix.index(r, s) : matrix.index(s, r);
          EXPECT_EQ(cell.data().toString(), QString::number(other.count));
          EXPECT_TRUE(
              cell.data(Qt::ToolTipRole).toString().endsWith(": " + QString::number(other.count)));
        }
      }
    }
  }
  // The example's modules that use each other: one cycle, its modules
  // together in the grouped order, framed; a click on it shows its corner.
  ASSERT_EQ(view.Cycles().count(), 1);
  EXPECT_EQ(view.Cycles().item(0)->text(),
            "1: 5 Module \u2013 modGlobals, modFormat, modDatei, clsBuchung, clsKonto");
  view.Order().setCurrentIndex(CouplingView::kClusteredOrder);
  const QAbstractItemModel& matrix = *view.Matrix().model();
  QStringList framed;
  for (int s = 0; s < matrix.rowCount(); ++s) {
    const int cycle = matrix.index(s, s).data(CouplingMatrixModel::kCycleRole).toInt();
    if (cycle == 0) framed << matrix.headerData(s, Qt::Vertical, Qt::DisplayRole).toString();
  }
  EXPECT_EQ(framed, QStringList({"modGlobals", "modFormat", "modDatei", "clsBuchung", "clsKonto"}));
  ClickCell(view.Cycles(), view.Cycles().model()->index(0, 0));
  EXPECT_EQ(view.Matrix().currentIndex(), matrix.index(1, 1));
}

TEST_F(ResultViewsTest, AClickListsTheCellsReferencesAndADoubleClickOpensTheCodeAtOne) {
  std::unique_ptr<IdeSession> session = Analysed("Kopplung");
  CouplingView& view = session->Views().Coupling();
  const QAbstractItemModel& matrix = *view.Matrix().model();
  const struct {
    QString from, to;
  } cells[] = {{"frmMain", "clsBuchung"}, {"modDatei", "modGlobals"}, {"clsKonto", "modGlobals"}};
  for (const auto& [from, to] : cells) {
    SCOPED_TRACE((from + " -> " + to).toStdString());
    const QModelIndex cell = matrix.index(SectionNamed(matrix, Qt::Vertical, from),
                                          SectionNamed(matrix, Qt::Horizontal, to));
    ClickCell(view.Matrix(), cell);
    const QTreeWidget& list = view.References();
    ASSERT_EQ(QString::number(list.topLevelItemCount()), cell.data().toString());
    for (int k = 0; k < list.topLevelItemCount(); ++k) {
      const QTreeWidgetItem& item = *list.topLevelItem(k);
      EXPECT_TRUE(LineHolds(*session, from, item.text(1).toLongLong(), item.text(2)))
          << item.text(0).toStdString() << " " << item.text(1).toStdString();
    }
    // The last reference, double-clicked: its module's code at its line.
    QTreeWidgetItem* last = list.topLevelItem(list.topLevelItemCount() - 1);
    ClickCell(view.References(), view.References().indexFromItem(last, 0), true);
    CodeWindow* window = session->Window().Code().WindowOf(ComponentOf(*session, from));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(session->Window().CodeArea().activeSubWindow(), window);
    EXPECT_EQ(window->Editor().TopLine(), last->text(1).toInt());
  }
}

TEST_F(ResultViewsTest, WhyListsTheReferencesOfTheRowsFanOutAndInfoFlow) {
  std::unique_ptr<IdeSession> session = Analysed("Warum?");
  ListViewTable& procedures = Table(*session, kProcedureTable);
  const WhyView& why = session->Views().Why();
  EXPECT_TRUE(procedures.actions().contains(&session->Views().WhyAction()));
  const QAbstractItemModel& rows = *procedures.model();
  for (int r = 0; r < rows.rowCount(); ++r) {
    const QString module = rows.index(r, 0).data().toString();
    SCOPED_TRACE((module + "." + rows.index(r, 1).data().toString()).toStdString());
    ClickCell(procedures, rows.index(r, 0));
    QTest::keyClick(&procedures, Qt::Key_F1, Qt::ShiftModifier);
    const QTreeWidget& tree = why.Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    const int calls = tree.topLevelItem(WhyView::kCalls)->childCount();
    const int reads = tree.topLevelItem(WhyView::kReads)->childCount();
    const int writes = tree.topLevelItem(WhyView::kWrites)->childCount();
    EXPECT_EQ(QString::number(calls), rows.index(r, 11).data().toString());
    EXPECT_EQ(QString::number(reads * writes), rows.index(r, 12).data().toString());
    // Each reference stands on its line: the Function's result on the header.
    for (int group = 0; group < tree.topLevelItemCount(); ++group) {
      for (int k = 0; k < tree.topLevelItem(group)->childCount(); ++k) {
        const QTreeWidgetItem& item = *tree.topLevelItem(group)->child(k);
        const QString name = item.text(0) == "(Funktionsergebnis)" ? "Function" : item.text(0);
        EXPECT_TRUE(LineHolds(*session, module, item.text(1).toLongLong(), name))
            << name.toStdString() << " line " << item.text(1).toStdString();
      }
    }
  }
  // The row with the largest product: its parts in the summary.
  ClickCell(procedures, rows.index(0, 0));
  QTest::keyClick(&procedures, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(rows.index(0, 12).data().toString(), "48");
  EXPECT_TRUE(why.Summary().text().contains("= 48.")) << why.Summary().text().toStdString();
}

TEST_F(ResultViewsTest, TheBarsCountEveryProcedureAndAClickFiltersTheTable) {
  std::unique_ptr<IdeSession> session = Analysed("Verteilung");
  DistributionView& view = session->Views().Distribution();
  ListViewTable& procedures = Table(*session, kProcedureTable);
  const int total = procedures.model()->rowCount();
  ASSERT_GT(total, 0);
  for (int c = 0; c < view.Columns().count(); ++c) {
    view.Columns().setCurrentIndex(c);
    SCOPED_TRACE(view.Columns().currentText().toStdString());
    int64_t sum = view.WithoutValue();
    for (const HistogramBin& bin : view.Bins()) sum += bin.within + bin.above;
    EXPECT_EQ(sum, total);
  }
  // McCabe, limited to 10 by the example's limits file: MonatsName's 14 is
  // the one value above it.
  view.Columns().setCurrentIndex(view.Columns().findText("McCabe"));
  const std::vector<HistogramBin> bins = view.Bins();
  ASSERT_EQ(bins.back().above, 1);
  QTest::mouseClick(view.Chart().viewport(), Qt::LeftButton, {},
                    view.BarCentre(static_cast<int>(bins.size()) - 1, true));
  EXPECT_EQ(ShownRowTexts(procedures, 1), QStringList{"MonatsName"});
  const QLabel& notice = session->Views().FilterNotice();
  EXPECT_TRUE(notice.isVisible());
  EXPECT_TRUE(notice.text().contains("McCabe 14 (1 von " + QString::number(total) + ")"))
      << notice.text().toStdString();
  // A menu's status tip, as opening a menu gives, leaves the notice.
  QStatusTipEvent tip(QString{});
  QApplication::sendEvent(&session->Window(), &tip);
  EXPECT_TRUE(notice.isVisible());
  EXPECT_TRUE(notice.text().contains("McCabe 14"));
  // The bar of the value 2, also once the table is sorted by McCabe.
  QTest::mouseClick(view.Chart().viewport(), Qt::LeftButton, {}, view.BarCentre(1, false));
  ASSERT_EQ(bins[1].low, 2);
  for (const bool sorted : {false, true}) {
    if (sorted) ClickHeader(procedures, 3);
    const QStringList shown = ShownRowTexts(procedures, 3);
    EXPECT_EQ(shown.size(), bins[1].within);
    EXPECT_EQ(shown.count("2"), shown.size());
  }
  EXPECT_TRUE(view.ClearButton().isEnabled());
  Click(view.ClearButton());
  EXPECT_EQ(ShownRowTexts(procedures, 0).size(), total);
  EXPECT_FALSE(view.ClearButton().isEnabled());
  EXPECT_FALSE(notice.isVisible());
  EXPECT_FALSE(session->Window().statusBar()->currentMessage().contains("gefiltert"));
}

TEST_F(ResultViewsTest, AChangeOfTheProjectsEmptiesTheViewsWithTheTables) {
  std::unique_ptr<IdeSession> session = Analysed("Verteilung");
  DistributionView& distribution = session->Views().Distribution();
  QTest::mouseClick(distribution.Chart().viewport(), Qt::LeftButton, {},
                    distribution.BarCentre(0, false));
  ASSERT_TRUE(distribution.Filter()->Active());
  // Another project makes the results stale: the document empties its tables.
  const std::string other = scratch_.Write(
      "other/Andere.vbp", "Type=Exe\r\nModule=modA; modA.bas\r\nName=\"Andere\"\r\n");
  scratch_.Write("other/modA.bas", "Attribute VB_Name = \"modA\"\r\nPublic Sub A()\r\nEnd Sub\r\n");
  session->Window().AddProjects({other});
  EXPECT_TRUE(QTest::qWaitFor([&] { return session->Views().Coupling().Model().rowCount() == 0; }));
  EXPECT_TRUE(distribution.Bins().empty());
  EXPECT_FALSE(distribution.Filter()->Active());
  EXPECT_EQ(distribution.WithoutValue(), 0);
  EXPECT_TRUE(session->Views().ModuleMap().Map().Tiles().empty());
  // "Warum?" finds no row to explain.
  session->Views().WhyAction().trigger();
  EXPECT_EQ(session->Views().Why().Tree().topLevelItemCount(), 0);
}

TEST_F(ResultViewsTest, TheViewsKeepTheirPlacesFromOneStartToTheNext) {
  {
    std::unique_ptr<IdeSession> session = Start({ExampleProject()});
    MenuEntry(*session, "Verteilung").trigger();
    QDockWidget& dock = session->Views().DistributionDock();
    ASSERT_TRUE(dock.isVisible());
    dock.setFloating(true);
    dock.setGeometry(40, 50, 420, 330);
    session->Window().SaveLayout();
  }
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  const QDockWidget& dock = session->Views().DistributionDock();
  EXPECT_TRUE(dock.isVisible());
  EXPECT_TRUE(dock.isFloating());
  EXPECT_EQ(dock.size(), QSize(420, 330));
  EXPECT_FALSE(session->Views().CouplingDock().isVisible());
}

TEST_F(ResultViewsTest, TheModuleMapHasATilePerModuleSizedByItsLinesOfCode) {
  std::unique_ptr<IdeSession> session = Analysed("Modulkarte");
  ModuleMapView& view = session->Views().ModuleMap();
  const QAbstractItemModel& modules = *Table(*session, kModuleTable).model();
  view.Colours().setCurrentIndex(view.Colours().findText("FanOut"));
  const std::vector<TreemapTile>& tiles = view.Map().Tiles();
  const std::vector<QRectF> rects = view.Map().TileRects();
  // Every row but "(gesamt)", in the table's order.
  ASSERT_EQ(static_cast<int>(tiles.size()), modules.rowCount() - 1);
  const double per_line = rects[0].width() * rects[0].height() / tiles[0].weight;
  for (size_t k = 0; k < tiles.size(); ++k) {
    const int row = static_cast<int>(k);
    SCOPED_TRACE(tiles[k].name.toStdString());
    EXPECT_EQ(tiles[k].name, modules.index(row, 0).data().toString());
    EXPECT_EQ(QString::number(tiles[k].weight), modules.index(row, 1).data().toString());
    EXPECT_EQ(QString::number(*tiles[k].value), modules.index(row, 7).data().toString());
    EXPECT_NEAR(rects[k].width() * rects[k].height() / tiles[k].weight, per_line, 1e-6);
  }
  // An average of the averages table: "2.5 {1...4}" is 2.5.
  view.Colours().setCurrentIndex(view.Colours().findText("\u00d8 McCabe"));
  const QAbstractItemModel& averages = *Table(*session, kAverageTable).model();
  EXPECT_EQ(view.Map().Tiles()[0].value, CellNumber(averages.index(0, 2).data().toString()));
  EXPECT_EQ(view.Map().Tiles()[0].detail, averages.index(0, 2).data().toString());
}

}  // namespace
}  // namespace qorvex::qt::testing
