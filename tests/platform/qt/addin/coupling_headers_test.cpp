// "Kopplung" on a project of many modules with long names, docked where
// it opens: the headers keep to a largest depth, so that cells show, and
// every name is measured and whole in its tooltip; "Größe" zooms out or
// fits the matrix into its room; in a small dock no part is drawn over
// another.
#include <QHeaderView>
#include <QTest>

#include "platform/qt/name_header.h"
#include "tests/platform/qt/ide_fixture.h"

namespace qorvex::qt::testing {
namespace {

const QString kLongName = "modKundenstammVerwaltungHilfsroutinen";
const QString kMiddleName = "c_Constants";

class CouplingHeadersTest : public IdeTest {
 protected:
  // 260 modules "m001"... in a chain of calls, one of them with a long
  // name and one, in the middle, longer than the others around it.
  std::string WriteManyModules() const {
    std::string vbp = "Type=Exe\r\nName=\"Viele\"\r\n";
    QStringList names;
    for (int k = 1; k <= 260; ++k) names << QStringLiteral("m%1").arg(k, 3, 10, QChar('0'));
    names[129] = kMiddleName;
    names[130] = kLongName;
    for (int k = 0; k < names.size(); ++k) {
      const std::string name = names[k].toStdString();
      vbp += "Module=" + name + "; " + name + ".bas\r\n";
      const std::string next =
          k + 1 < names.size() ? "  P_" + names[k + 1].toStdString() + "\r\n" : "";
      scratch_.Write("many/" + name + ".bas", "Attribute VB_Name = \"" + name +
                                                  "\"\r\nPublic Sub P_" + name + "()\r\n" + next +
                                                  "End Sub\r\n");
    }
    return scratch_.Write("many/Viele.vbp", vbp);
  }

  CouplingView& Analysed(const IdeSession& session) const {
    MenuEntry(session, "Kopplung").trigger();
    Click(AnalyseButton(session));
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.Views().Coupling().Model().rowCount() > 0; }));
    QTest::qWait(50);
    return session.Views().Coupling();
  }

  static int SectionNamed(const QAbstractItemModel& model, const QString& name) {
    for (int s = 0; s < model.rowCount(); ++s) {
      if (model.headerData(s, Qt::Vertical, Qt::DisplayRole) == name) return s;
    }
    return -1;
  }

  // Where a widget lies in the view.
  static QRect PlaceIn(const QWidget& widget, const QWidget& view) {
    return QRect(widget.mapTo(&view, QPoint(0, 0)), widget.size());
  }
};

TEST_F(CouplingHeadersTest, ManyLongNamesLeaveRoomForCellsAndAreWholeInTheirTooltips) {
  std::unique_ptr<IdeSession> session = Start({WriteManyModules()});
  CouplingView& view = Analysed(*session);
  view.Order().setCurrentIndex(CouplingView::kComponentOrder);
  const QTableView& matrix = view.Matrix();
  const QHeaderView& columns = *matrix.horizontalHeader();
  const QHeaderView& rows = *matrix.verticalHeader();
  const QFontMetrics metrics(rows.font());
  // Every name is measured, also those far from both ends.
  EXPECT_GE(rows.width(), metrics.horizontalAdvance(kMiddleName));
  // The long one is not: the headers keep to a largest depth.
  const int longest = metrics.horizontalAdvance(kLongName);
  EXPECT_LT(rows.width(), longest);
  EXPECT_LT(columns.height(), longest);
  EXPECT_GE(matrix.viewport()->width(), 3 * columns.defaultSectionSize());
  EXPECT_GE(matrix.viewport()->height(), 2 * rows.defaultSectionSize());
  const int section = SectionNamed(view.Model(), kLongName);
  ASSERT_GE(section, 0);
  EXPECT_EQ(view.Model().headerData(section, Qt::Horizontal, Qt::ToolTipRole), kLongName);
  EXPECT_EQ(view.Model().headerData(section, Qt::Vertical, Qt::ToolTipRole), kLongName);
}

TEST_F(CouplingHeadersTest, ZoomingOutThinsTheHeadersAndFittingShowsTheWholeMatrix) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  CouplingView& view = Analysed(*session);
  const QTableView& matrix = view.Matrix();
  const auto& columns = static_cast<const NameHeader&>(*matrix.horizontalHeader());
  const int cell = columns.defaultSectionSize();
  const int depth = columns.height();
  ASSERT_TRUE(columns.ShowsTitles());

  view.Zoom().setCurrentText("50 %");
  EXPECT_EQ(columns.defaultSectionSize(), qRound(cell * 0.5));
  view.Zoom().setCurrentText("25 %");
  EXPECT_FALSE(columns.ShowsTitles());
  QTest::qWait(20);
  EXPECT_LT(columns.height(), depth / 4);

  // Fitted into a dock too small for the matrix at full size.
  QDockWidget& dock = session->Views().CouplingDock();
  dock.setFloating(true);
  dock.resize(360, 420);
  view.Zoom().setCurrentIndex(CouplingView::kFitToView);
  QTest::qWait(50);
  EXPECT_LT(columns.defaultSectionSize(), cell);
  EXPECT_LE(columns.length(), matrix.viewport()->width());
  EXPECT_LE(matrix.verticalHeader()->length(), matrix.viewport()->height());
  dock.resize(700, 700);  // it follows the room
  QTest::qWait(50);
  EXPECT_EQ(columns.defaultSectionSize(), cell);
}

TEST_F(CouplingHeadersTest, InASmallDockNoPartIsDrawnOverAnother) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  CouplingView& view = Analysed(*session);
  QDockWidget& dock = session->Views().CouplingDock();
  dock.setFloating(true);
  for (const int height : {420, 300, 200, 120}) {
    SCOPED_TRACE(height);
    dock.resize(560, height);
    QTest::qWait(50);
    const QRect matrix = PlaceIn(view.Matrix(), view);
    const QRect title = PlaceIn(view.CellTitle(), view);
    const QRect references = PlaceIn(view.References(), view);
    const QRect cycles = PlaceIn(view.CyclesTitle(), view);
    EXPECT_FALSE(matrix.intersects(title));
    EXPECT_FALSE(references.intersects(cycles));
    EXPECT_LE(cycles.bottom(), view.height());
  }
}

}  // namespace
}  // namespace qorvex::qt::testing
