// Tests of QorvexDoc's layout and views: controls and columns at creation,
// the layout pass, the tab switch and the header click; and what an observer
// of its controls and of the progress form hears from a run, a sort and a
// clear.
#include "ui/qorvex_doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_operations.h"
#include "tests/support/change_log.h"
#include "tests/support/vb_project.h"

namespace qorvex {
namespace {

struct Place {
  double left, top, width, height;
  bool operator==(const Place&) const = default;
};

Place PlaceOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

std::vector<bool> VisibleTables(const QorvexDoc& doc) {
  return {doc.ListViewResult(1).Visible(), doc.ListViewResult(2).Visible(),
          doc.ListViewResult(3).Visible()};
}

class QorvexDocTest : public ::testing::Test {
 protected:
  UiRuntime runtime;
  QorvexDoc doc{runtime};
};

TEST_F(QorvexDocTest, ControlsAtTheirPlacesWithCaptions) {
  EXPECT_EQ(doc.Width(), 2025);
  EXPECT_EQ(doc.Height(), 975);
  EXPECT_EQ(PlaceOf(doc.C_Analyse), (Place{120, 120, 1455, 285}));
  EXPECT_EQ(doc.C_Analyse.Caption(), u"Analyse");
  EXPECT_EQ(PlaceOf(doc.Label1), (Place{1680, 180, 615, 255}));
  EXPECT_EQ(doc.Label1.Caption(), u"Projekt:");
  EXPECT_EQ(PlaceOf(doc.ComboProjekt), (Place{2280, 120, 2535, 315}));
  EXPECT_EQ(PlaceOf(doc.Label2), (Place{4920, 180, 615, 255}));
  EXPECT_EQ(doc.Label2.Caption(), u"Modul:");
  EXPECT_EQ(PlaceOf(doc.ComboModul), (Place{5520, 120, 2535, 315}));
  // The design size (2025 x 975) is laid out like any other: the tab strip
  // and the tables keep their corners and take the width; the tables have
  // no room for a height and keep theirs, table 1's.
  EXPECT_EQ(PlaceOf(doc.TabStrip1), (Place{120, 600, 1785, 255}));
  ASSERT_EQ(doc.TabStrip1.TabCount(), 3);
  EXPECT_EQ(doc.TabStrip1.TabCaption(1), u"Prozeduren");
  EXPECT_EQ(doc.TabStrip1.TabCaption(2), u"Ø Prozeduren");
  EXPECT_EQ(doc.TabStrip1.TabCaption(3), u"Module");
  for (int64_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(PlaceOf(doc.ListViewResult(i)), (Place{240, 1080, 1545, 1335})) << i;
  }
  EXPECT_EQ(doc.TabStrip1.SelectedIndex(), 1);
  EXPECT_EQ(VisibleTables(doc), (std::vector<bool>{true, false, false}));
}

std::vector<std::u16string> Titles(const ListView& table) {
  std::vector<std::u16string> titles;
  for (int64_t c = 1; c <= table.ColumnCount(); ++c) titles.push_back(table.Column(c).Text);
  return titles;
}

TEST_F(QorvexDocTest, TablesGetTheirColumnSets) {
  EXPECT_EQ(Titles(doc.ListViewResult(1)),
            (std::vector<std::u16string>{u"Modul", u"Proc", u"Par", u"McCabe", u"Indent", u"LOC",
                                         u"Stmts", u"Comment", u"Empty", u"LineLen", u"FanIn",
                                         u"FanOut", u"InfoFlow"}));
  EXPECT_EQ(Titles(doc.ListViewResult(2)),
            (std::vector<std::u16string>{u"Modul", u"Par", u"McCabe", u"Indent", u"LOC",
                                         u"Statements", u"Comment", u"Empty", u"LineLen"}));
  EXPECT_EQ(Titles(doc.ListViewResult(3)),
            (std::vector<std::u16string>{u"Modul", u"LOC", u"Stmts", u"Glob.Var", u"Const", u"Proc",
                                         u"FanIn", u"FanOut"}));
  // Widths and alignments: first columns left, the numbers right.
  struct Case {
    int64_t table, column;
    double width;
    int16_t alignment;
  };
  for (const Case& c :
       {Case{1, 1, 1000, 0}, Case{1, 2, 2000, 0}, Case{1, 13, 600, 1}, Case{2, 1, 1000, 0},
        Case{2, 9, 1000, 1}, Case{3, 1, 1000, 0}, Case{3, 8, 600, 1}}) {
    const ColumnHeader& h = doc.ListViewResult(c.table).Column(c.column);
    EXPECT_EQ(h.Width, c.width) << c.table << "/" << c.column;
    EXPECT_EQ(h.Alignment, c.alignment) << c.table << "/" << c.column;
  }
  for (int64_t i = 1; i <= 3; ++i) {
    EXPECT_FALSE(doc.ListViewResult(i).Sorted());
    EXPECT_EQ(doc.ListViewResult(i).View(), kListViewReport);
  }
}

TEST_F(QorvexDocTest, LayoutPassKeepsMargins) {
  doc.Move(0, 0, 2000, 1500);
  EXPECT_EQ(PlaceOf(doc.TabStrip1), (Place{120, 600, 1760, 780}));
  for (int64_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(PlaceOf(doc.ListViewResult(i)), (Place{240, 1080, 1520, 180})) << i;
  }
}

TEST_F(QorvexDocTest, EverySettingOfTheSizeLaysOut) {
  doc.SetWidth(3000);
  EXPECT_EQ(doc.TabStrip1.Width(), 2760);
  EXPECT_EQ(doc.ListViewResult(3).Width(), 2520);
  doc.SetHeight(2000.5);
  EXPECT_EQ(doc.TabStrip1.Height(), 1280.5);
  EXPECT_EQ(doc.ListViewResult(3).Height(), 680.5);
}

TEST_F(QorvexDocTest, LayoutPassRefusesSizesThatAreNotPositive) {
  doc.Move(0, 0, 2000, 1500);
  struct Case {
    double w, h;
    Place tab_strip, table;
  };
  const std::vector<Case> cases = {
      // 480 wide, 1320 high: no room for the tables, the tab strip still shrinks.
      {480, 1320, {120, 600, 240, 600}, {240, 1080, 1520, 180}},
      // 240 wide, 720 high: nothing changes.
      {240, 720, {120, 600, 240, 600}, {240, 1080, 1520, 180}},
      // One twip more than the margins in both directions.
      {481, 1321, {120, 600, 241, 601}, {240, 1080, 1, 1}},
  };
  for (const Case& c : cases) {
    doc.Move(0, 0, c.w, c.h);
    EXPECT_EQ(PlaceOf(doc.TabStrip1), c.tab_strip) << c.w << "x" << c.h;
    for (int64_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(PlaceOf(doc.ListViewResult(i)), c.table) << c.w << "x" << c.h << " table " << i;
    }
  }
}

TEST_F(QorvexDocTest, SelectedTabShowsOnlyItsTable) {
  doc.TabStrip1.Select(2);
  EXPECT_EQ(VisibleTables(doc), (std::vector<bool>{false, true, false}));
  doc.TabStrip1.Select(3);
  EXPECT_EQ(VisibleTables(doc), (std::vector<bool>{false, false, true}));
  doc.TabStrip1.Select(1);
  EXPECT_EQ(VisibleTables(doc), (std::vector<bool>{true, false, false}));
}

std::vector<std::u16string> Cells(const ListView& table, int64_t column) {
  std::vector<std::u16string> cells;
  for (int64_t r = 1; r <= table.RowCount(); ++r) cells.emplace_back(table.Row(r).Cell(column));
  return cells;
}

TEST_F(QorvexDocTest, HeaderClicksSortTheClickedTable) {
  ListView& modules = doc.ListViewResult(3);
  doc.TabStrip1.Select(3);
  AddRowFromTabs(modules, u"A\t40\t1");
  AddRowFromTabs(modules, u"B\t5\t2");
  AddRowFromTabs(modules, u"C\t300\t3");
  modules.ClickColumn(2);  // "LOC"
  EXPECT_EQ(Cells(modules, 1), (std::vector<std::u16string>{u"B", u"A", u"C"}));
  modules.ClickColumn(2);
  EXPECT_EQ(Cells(modules, 1), (std::vector<std::u16string>{u"C", u"A", u"B"}));
  EXPECT_EQ(Cells(modules, 2), (std::vector<std::u16string>{u"300", u"40", u"5"}));
  EXPECT_EQ(runtime.screen.MousePointer(), kMousePointerDefault);
  EXPECT_FALSE(doc.ListViewResult(1).Sorted());
  EXPECT_FALSE(doc.ListViewResult(2).Sorted());
}

using Lines = std::vector<std::string>;

// A measured module of two procedures, PA calling PB, and a log of what the
// document's controls tell an observer from then on.
class ObservedRunTest : public ::testing::Test {
 protected:
  ObservedRunTest() { s.Analyse(); }

  testing::TempProject project{
      {{"Module", "A", "Public Sub PA()\n    PB\nEnd Sub\nPublic Sub PB()\nEnd Sub\n"}}};
  testing::Session s{project.Load()};
  ListView& procedures = s.doc->ListViewResult(kProcedureTable);
  testing::ChangeLog log;
};

// What adding procedure row r tells: the row, its other twelve cells, its tag.
Lines AddedProcedureRow(int64_t r) {
  const std::string row = std::to_string(r);
  Lines lines = {"rows+? " + row + "-" + row, "rows+ " + row + "-" + row};
  for (int c = 2; c <= 13; ++c) lines.push_back("cell " + row + "," + std::to_string(c));
  lines.push_back("tag " + row);
  return lines;
}

TEST_F(ObservedRunTest, ARunTellsEachRowAndCellAfterOneReset) {
  log.Watch(procedures);
  s.Analyse();
  Lines expected = {"clear?", "clear"};
  for (const int64_t r : {1, 2}) {
    const Lines row = AddedProcedureRow(r);
    expected.insert(expected.end(), row.begin(), row.end());
  }
  // The fan-in cells, filled when all is measured.
  expected.insert(expected.end(), {"cell 1,11", "cell 2,11"});
  EXPECT_EQ(log.Take(), expected);
}

TEST_F(ObservedRunTest, AHeaderClickTellsItsColumnsCellsAndOneReorder) {
  log.Watch(s.runtime.screen, "screen");
  log.Watch(procedures, "table");
  procedures.ClickColumn(6);  // "LOC", right-aligned: PA has 3 lines, PB 2
  EXPECT_EQ(log.Take(),
            (Lines{"screen: pointer 11", "table: sort", "table: sort", "table: cell 1,6",
                   "table: cell 2,6", "table: reorder?", "table: reorder 2 1", "table: sort",
                   "table: cell 1,6", "table: cell 2,6", "screen: pointer 0"}));
  EXPECT_EQ(procedures.Row(1).SubItem(1), u"PB");
}

TEST_F(ObservedRunTest, ClearingTellsOneResetAndTheLostSelection) {
  procedures.SetSelectedItem(&procedures.Row(2));
  log.Watch(procedures);
  s.doc->Init(kVbFalse);
  EXPECT_EQ(log.Take(), (Lines{"disabled", "clear?", "clear", "selection 0"}));
}

// Attaches the log to each form a run creates and to the form's controls.
class FormLog : public FormObserver {
 public:
  explicit FormLog(testing::ChangeLog& log) : log_(log) {}
  void FormCreated(Form& form) override {
    log_.lines.push_back("created");
    log_.Watch(form, "form");
    const Lines names = {"label", "bar", "button"};
    ASSERT_EQ(form.Controls().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) log_.Watch(*form.Controls()[i], names[i]);
  }
  void FormClosed(Form&) override { log_.lines.push_back("closed"); }

 private:
  testing::ChangeLog& log_;
};

TEST_F(ObservedRunTest, TheProgressFormIsObservedFromItsCreationToItsEnd) {
  FormLog forms(log);
  s.runtime.forms = &forms;
  s.Analyse();
  EXPECT_EQ(log.Take(),
            (Lines{"created",
                   // Loaded, then centred on the 15360 x 11520 screen: half a
                   // twip is kept.
                   "bar: value 0/100", "label: caption ", "form: geometry 4897.5,5025,5565,1470",
                   "form: visible", "form: shown",
                   // Painted at once, and again once the tables are empty.
                   "form: repaint", "form: repaint",
                   // Step 1: one module, the maximum set after the value.
                   "label: caption Schritt 1 von 2", "bar: value 0/100", "form: repaint",
                   "bar: value 0/1", "bar: value 1/1",
                   // Step 2: two procedures.
                   "label: caption Schritt 2 von 2", "bar: value 0/1", "form: repaint",
                   "bar: value 0/2", "bar: value 1/2", "bar: value 2/2",
                   // The completion, which no cancel reaches.
                   "label: caption Ergebnisse werden vervollst\u00e4ndigt \u2026",
                   "button: disabled", "bar: value 0/2", "bar: value 0/4", "form: repaint",
                   // The end.
                   "form: hidden", "form: unloaded", "closed", "button: destroyed",
                   "bar: destroyed", "label: destroyed", "form: destroyed"}));
}

}  // namespace
}  // namespace qorvex
