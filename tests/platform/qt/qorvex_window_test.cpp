// Qorvex's tool window in the desktop host, driven as a user would: a click
// on "Analyse" fills the three tables exactly as `qorvex analyse` prints
// them; header clicks sort through the control, tabs switch tables;
// "Abbrechen" (or closing the main window) stops a large run and leaves the
// tables empty and disabled; the lists follow projects removed during a run
// and reloaded from disk.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <map>

#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"
#include "tests/platform/qt/during_the_run.h"
#include "tests/platform/qt/ide_fixture.h"
#include "tests/platform/qt/message_box_answerer.h"

namespace qorvex::qt::testing {
namespace {

using QorvexWindowTest = IdeTest;

// Every cell the model gives is the control's.
void ExpectTheControlsCells(const QAbstractItemModel& model, const ListView& list) {
  // Sizes are compared first, since the loops run over the model's counts and would otherwise ask
  // the control for rows it may not have. A failed ASSERT leaves only this helper; the calling
  // test goes on.
  ASSERT_EQ(model.rowCount(), list.RowCount());
  ASSERT_EQ(model.columnCount(), list.ColumnCount());
  for (int r = 0; r < model.rowCount(); ++r) {
    for (int c = 0; c < model.columnCount(); ++c) {
      // The model counts from 0 and the control from 1, so index (0, 0) is compared with cell 1 of
      // row 1.
      ASSERT_EQ(model.index(r, c).data().toString(), ToQString(list.Row(r + 1).Cell(c + 1)))
          << "row " << r + 1 << ", column " << c + 1;
    }
  }
}

// A column's cells as numbers, top to bottom.
std::vector<int> Numbers(const QAbstractItemModel& model, int column) {
  std::vector<int> numbers;
  for (int r = 0; r < model.rowCount(); ++r) {
    // toInt gives 0 for text that is no whole number, so this suits numeric columns only: a column
    // of names would come out as zeros and pass for sorted.
    numbers.push_back(model.index(r, column).data().toString().toInt());
  }
  return numbers;
}

// Gives -1 when no header has that title, so a caller has to check the result before using it as
// an index.
int ColumnTitled(const QAbstractItemModel& model, const QString& title) {
  for (int c = 0; c < model.columnCount(); ++c) {
    if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title) return c;
  }
  return -1;
}

TEST_F(QorvexWindowTest, AnalyseFillsTheTablesExactlyAsTheCommandLinePrintsThem) {
  QStringList printed = PrintedTables(ExampleProject(), scratch_.path());
  ASSERT_EQ(printed.size(), 4);
  // takeFirst also removes the project's part, so that printed[0] belongs to table 1 in the loop
  // below.
  EXPECT_TRUE(printed.takeFirst().startsWith("# Projekt\tHaushaltsbuch\t"));

  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  Click(AnalyseButton(*session));
  QorvexDoc& doc = *session->Document();
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    SCOPED_TRACE(i);
    ListViewTable& table = Table(*session, i);
    EXPECT_TRUE(table.isEnabled());
    EXPECT_GT(table.model()->rowCount(), 0);
    ExpectTheControlsCells(*table.model(), doc.ListViewResult(i));
    // Tables count from 1, tabs and printed parts from 0: table 2 is checked against tab 1 and
    // printed[1].
    EXPECT_EQ(ModelText(Tabs(*session).tabText(static_cast<int>(i - 1)), *table.model()),
              printed[static_cast<int>(i - 1)].toStdString());
    EXPECT_EQ(table.isVisible(), i == 1);  // the first tab's
  }
  EXPECT_TRUE(AnalyseButton(*session).isEnabled());
  // The columns: at least as wide as their headers, aligned as they say.
  ListViewTable& modules = Table(*session, kModuleTable);
  const ListView& list = doc.ListViewResult(kModuleTable);
  for (int c = 0; c < modules.model()->columnCount(); ++c) {
    // Control widths are in twips, 1440 to the inch, so they are converted with the table's own
    // resolution: at 96 dpi, 1440 twips are 96 pixels.
    EXPECT_GE(modules.horizontalHeader()->sectionSize(c),
              TwipsToPixels(list.Column(c + 1).Width, modules.logicalDpiX()));
    const auto alignment =
        modules.model()->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    // The value can carry a vertical alignment as well, so only the bit for the right side is
    // tested instead of comparing the whole value.
    EXPECT_EQ((alignment & Qt::AlignRight) != 0, list.Column(c + 1).Alignment == kAlignRight);
  }
}

TEST_F(QorvexWindowTest, ANumericHeaderSortsUpThenDownAndTabsSwitchTables) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  Click(AnalyseButton(*session));
  ListViewTable& procedures = Table(*session, kProcedureTable);
  const QAbstractItemModel& model = *procedures.model();
  const int loc = ColumnTitled(model, "LOC");
  ASSERT_GE(loc, 0);
  const std::vector<int> before = Numbers(model, loc);
  ASSERT_FALSE(std::is_sorted(before.begin(), before.end()));

  ClickHeader(procedures, loc);
  std::vector<int> up = Numbers(model, loc);
  EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));  // numeric: 5 < 40 < 300
  ExpectTheControlsCells(model, session->Document()->ListViewResult(kProcedureTable));
  EXPECT_TRUE(procedures.horizontalHeader()->isSortIndicatorShown());
  EXPECT_EQ(procedures.horizontalHeader()->sortIndicatorSection(), loc);
  EXPECT_EQ(procedures.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

  ClickHeader(procedures, loc);
  std::vector<int> down = Numbers(model, loc);
  EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
  std::sort(down.begin(), down.end());
  EXPECT_EQ(down, up);
  EXPECT_EQ(procedures.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  ExpectTheControlsCells(model, session->Document()->ListViewResult(kProcedureTable));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass went again

  QTabBar& tabs = Tabs(*session);
  ClickTab(tabs, 2);
  EXPECT_TRUE(Table(*session, kModuleTable).isVisible());
  EXPECT_FALSE(procedures.isVisible());
  ClickTab(tabs, 1);
  EXPECT_TRUE(Table(*session, kAverageTable).isVisible());
  EXPECT_FALSE(Table(*session, kModuleTable).isVisible());
  EXPECT_EQ(session->Document()->TabStrip1.SelectedIndex(), 2);

  // Another run, scrolled down and sorted before: its rows come in run
  // order from the top, and the header shows no sort.
  procedures.scrollToBottom();
  Click(AnalyseButton(*session));
  EXPECT_EQ(Numbers(model, loc), before);
  EXPECT_FALSE(procedures.horizontalHeader()->isSortIndicatorShown());
  EXPECT_EQ(procedures.verticalScrollBar()->value(), 0);
}

TEST_F(QorvexWindowTest, AbbrechenStopsALargeRunAndLeavesTheTablesEmptyAndDisabled) {
  // Large enough for the run to be still going when the progress dialog is acted on.
  std::unique_ptr<IdeSession> session = Start({GenerateProject("large", 100000)});
  QorvexDoc& doc = *session->Document();
  bool shown_over_the_window = false;
  // Set up before the click on "Analyse", because that click returns only once the run is over;
  // whatever is to happen in between has to wait in this callback.
  DuringTheRun cancel(*session, [&](FormDialog& dialog) {
    // Taken down while the dialog exists and checked after the run, when the progress form is gone
    // and the button is enabled again.
    shown_over_the_window =
        dialog.parentWidget() == session->DocumentView() && !AnalyseButton(*session).isEnabled();
    Click(*dialog.findChild<QPushButton*>());
  });
  Click(AnalyseButton(*session));
  // Without this, a run that was never interrupted would be judged by the expectations below.
  ASSERT_TRUE(cancel.Done());
  EXPECT_TRUE(shown_over_the_window);
  EXPECT_EQ(doc.CancelRequested, kVbTrue);
  EXPECT_EQ(doc.ProgressForm(), nullptr);
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    EXPECT_EQ(Table(*session, i).model()->rowCount(), 0) << i;
    EXPECT_EQ(doc.ListViewResult(i).RowCount(), 0) << i;
    EXPECT_FALSE(Table(*session, i).isEnabled()) << i;
  }
  EXPECT_TRUE(AnalyseButton(*session).isEnabled());
  // A widget whose updates stay switched off no longer repaints, so a cancelled run has to leave
  // them on for the table and for the whole tool window.
  EXPECT_TRUE(Table(*session, kProcedureTable).updatesEnabled());
  EXPECT_TRUE(session->DocumentView()->updatesEnabled());
}

// The procedure rows of each module, as a run of all modules leaves them.
std::map<QString, int> ProceduresByModule(const ListView& procedures) {
  std::map<QString, int> counts;
  for (int64_t r = 1; r <= procedures.RowCount(); ++r)
    ++counts[ToQString(procedures.Row(r).Cell(1))];
  return counts;
}

// The run reads the module list's pick afresh for every module of step 1:
// with a module picked while step 1 is at the first one, step 1 counts the
// procedures of the first (picked when it began) and of the one picked, and
// step 2 measures the one picked alone.
TEST_F(QorvexWindowTest, AModulePickedDuringStepOneIsTheOneCountedAndMeasured) {
  std::unique_ptr<IdeSession> session = Start({GenerateProject("large", 100000)});
  QComboBox& modules = ModuleList(*session);
  const int last = modules.count() - 1;
  ASSERT_GE(last, 3);
  Click(AnalyseButton(*session));
  std::map<QString, int> counts =
      ProceduresByModule(session->Document()->ListViewResult(kProcedureTable));
  DuringTheRun pick(
      *session,
      [&](FormDialog&) {
        ASSERT_EQ(session->Document()->ProgressForm()->ProgressBar1.Value(), 0);
        modules.setCurrentIndex(last);
        modules.activated(last);  // as QComboBox signals a pick
      },
      1);
  Click(AnalyseButton(*session));
  ASSERT_TRUE(pick.Done());
  const ListView& procedures = session->Document()->ListViewResult(kProcedureTable);
  ASSERT_GT(procedures.RowCount(), 0);
  for (int64_t r = 1; r <= procedures.RowCount(); ++r) {
    ASSERT_EQ(ToQString(procedures.Row(r).Cell(1)), modules.itemText(last)) << r;
  }
  EXPECT_EQ(procedures.RowCount(), counts[modules.itemText(last)]);
  EXPECT_EQ(pick.LastMaximum(),
            static_cast<float>(counts[modules.itemText(1)] + counts[modules.itemText(last)]));
}

TEST_F(QorvexWindowTest, ClosingTheMainWindowDuringARunStopsTheRun) {
  std::unique_ptr<IdeSession> session = Start({GenerateProject("large", 100000)});
  // The window closes from within the run's own click. The session outlives it, so the document
  // can still be asked for the outcome afterwards.
  DuringTheRun close(*session, [&](FormDialog&) { session->Window().close(); });
  Click(AnalyseButton(*session));
  ASSERT_TRUE(close.Done());
  EXPECT_EQ(session->Document()->CancelRequested, kVbTrue);
  EXPECT_EQ(session->Document()->ListViewResult(kProcedureTable).RowCount(), 0);
  EXPECT_FALSE(session->Window().isVisible());
}

TEST_F(QorvexWindowTest, TheListsFollowAProjectRemovedDuringARunAndOneReloadedFromDisk) {
  const std::string small =
      scratch_.Write("small/Klein.vbp", "Type=Exe\r\nModule=Eins; Eins.bas\r\nName=\"Klein\"\r\n");
  scratch_.Write("small/Eins.bas",
                 "Attribute VB_Name = \"Eins\"\r\nPublic Sub Eins()\r\nEnd Sub\r\n");
  // The order of the inputs matters: the generated project comes first and is the explorer's item
  // 0, which the callback removes in the middle of its run.
  std::unique_ptr<IdeSession> session = Start({GenerateProject("large", 100000), small});
  ASSERT_EQ(Entries(ProjectList(*session)), QStringList({"Generated", "Klein"}));
  HostWindow& host = session->Window();

  // Must live before the click: the message about the stopped run comes up within it and would
  // block the test if nobody answered.
  MessageBoxAnswerer answerer;
  DuringTheRun remove(*session, [&](FormDialog&) {
    // The menu entry acts on the project selected in the explorer, so the selection comes first.
    host.Explorer().setCurrentItem(host.Explorer().topLevelItem(0));
    MenuEntry(*session, "Projekt entfernen").trigger();
  });
  Click(AnalyseButton(*session));
  ASSERT_TRUE(remove.Done());
  EXPECT_EQ(Entries(ProjectList(*session)), QStringList{"Klein"});
  EXPECT_EQ(ProjectList(*session).currentText(), "Klein");
  EXPECT_EQ(Entries(ModuleList(*session)), QStringList({"(alle Module)", "Eins"}));
  // Exactly one box: the change of projects is reported once. An ASSERT, as the next line reads
  // the first entry.
  ASSERT_EQ(answerer.Answered().size(), 1u);
  EXPECT_EQ(answerer.Answered()[0].text,
            "Die Analyse wurde abgebrochen, weil sich die Projekte oder Module ge\u00e4ndert "
            "haben.");
  EXPECT_EQ(Table(*session, kProcedureTable).model()->rowCount(), 0);
  EXPECT_FALSE(Table(*session, kProcedureTable).isEnabled());
  EXPECT_TRUE(AnalyseButton(*session).isEnabled());

  // Changes the files only; the open session still holds the project with one module until it is
  // told to reload.
  scratch_.Write(
      "small/Klein.vbp",
      "Type=Exe\r\nModule=Eins; Eins.bas\r\nModule=Zwei; Zwei.bas\r\nName=\"Klein\"\r\n");
  scratch_.Write("small/Zwei.bas",
                 "Attribute VB_Name = \"Zwei\"\r\nPublic Sub Zwei()\r\nEnd Sub\r\n");
  // With the generated project gone, Klein has moved up to item 0.
  host.Explorer().setCurrentItem(host.Explorer().topLevelItem(0));
  MenuEntry(*session, "Projekt neu laden").trigger();
  EXPECT_EQ(Entries(ProjectList(*session)), QStringList{"Klein"});
  // The new module shows that the files were read again, while the project list above still has a
  // single Klein: the reloaded project replaced the old one and wasn't added beside it.
  EXPECT_EQ(Entries(ModuleList(*session)), QStringList({"(alle Module)", "Eins", "Zwei"}));
  Click(AnalyseButton(*session));
  EXPECT_EQ(Table(*session, kModuleTable).model()->rowCount(), 3);  // two and "(gesamt)"
}

// A folder of samples, two of them "Project1": the lists, the explorer and
// the title tell them apart by their files, and a pick in Qorvex's list
// takes the explorer and the title along.
TEST_F(QorvexWindowTest, ProjectsOfTheSameNameShowTheirFiles) {
  for (const std::string sample : {"a", "b"}) {
    scratch_.Write("samples/" + sample + "/Project1.vbp",
                   "Type=Exe\r\nModule=M" + sample + "; M.bas\r\n");
    scratch_.Write("samples/" + sample + "/M.bas", "Attribute VB_Name = \"M" + sample + "\"\r\n");
  }
  scratch_.Write("samples/c/Other.vbp", "Type=Exe\r\n");
  const std::string folder = scratch_.path() + "/samples";
  std::unique_ptr<IdeSession> session = Start({folder});
  const QString b = QString::fromStdString(folder + "/b/Project1.vbp");
  QComboBox& projects = ProjectList(*session);
  EXPECT_EQ(Entries(projects), QStringList({"Project1 \u2014 a/Project1.vbp",
                                            "Project1 \u2014 b/Project1.vbp", "Other"}));
  EXPECT_EQ(projects.itemData(1, Qt::ToolTipRole).toString(), b);
  HostWindow& host = session->Window();
  EXPECT_EQ(host.Explorer().topLevelItem(1)->text(0), "Project1 \u2014 b/Project1.vbp");
  EXPECT_EQ(host.Explorer().topLevelItem(2)->text(0), "Other (Other.vbp)");
  EXPECT_EQ(host.windowTitle(), "Project1 \u2014 a/Project1.vbp - qorvex-ide");

  projects.setCurrentIndex(1);  // a user's pick: the widget first, then the notice
  projects.activated(1);
  QApplication::processEvents();
  EXPECT_EQ(Entries(ModuleList(*session)), QStringList({"(alle Module)", "Mb"}));
  EXPECT_EQ(host.Explorer().CurrentProject(),
            session->Window().Environment()->VBProjects().Item(2).get());
  EXPECT_EQ(host.windowTitle(), "Project1 \u2014 b/Project1.vbp - qorvex-ide");
  // With the other one gone, the name no longer repeats.
  host.RemoveProject(*session->Window().Environment()->VBProjects().Item(1));
  QApplication::processEvents();
  EXPECT_EQ(Entries(projects), QStringList({"Project1", "Other"}));
  EXPECT_EQ(host.Explorer().topLevelItem(0)->text(0), "Project1 (Project1.vbp)");
}

}  // namespace
}  // namespace qorvex::qt::testing
