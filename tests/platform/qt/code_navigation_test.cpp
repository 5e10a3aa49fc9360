// Double-clicks on the result tables of Qorvex's tool window in the desktop
// host, made with the mouse on the table views: a procedure row brings its
// code window to the front with the header line at the top, the caret at
// its start and the keyboard focus there, also in a sorted table and near
// the end of a module; a module row shows its coupling in a message box;
// the "(gesamt)" row, a row of a project selected after the run, and a line
// past the end of its module open nothing wrong.
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>

#include "platform/qt/code_editor.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/ide_fixture.h"
#include "tests/platform/qt/message_box_answerer.h"
#include "tests/support/vb_project.h"
#include "tests/ui/coupled_modules.h"

namespace qorvex::qt::testing {
namespace {

class CodeNavigationTest : public IdeTest {
 protected:
  // A session on the inputs after a run, its main window active again once
  // the progress form has gone (offscreen, no window manager does that), so
  // that the focus can go where a double-click sends it.
  std::unique_ptr<IdeSession> Analysed(const std::vector<std::string>& inputs) {
    std::unique_ptr<IdeSession> session = Start(inputs);
    Click(AnalyseButton(*session));
    session->Window().activateWindow();
    // The platform's window is active before the application hears of it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == &session->Window(); }));
    return session;
  }

  // The first row whose first cells are these (the second only when given).
  static int RowOf(const ListViewTable& table, const QString& module, const QString& proc = {}) {
    const QAbstractItemModel& model = *table.model();
    for (int r = 0; r < model.rowCount(); ++r) {
      if (model.index(r, 0).data().toString() == module &&
          (proc.isEmpty() || model.index(r, 1).data().toString() == proc)) {
        return r;
      }
    }
    ADD_FAILURE() << "no row " << module.toStdString() << " " << proc.toStdString();
    return -1;
  }

  // As a mouse does it: the row scrolled into sight, a click, then the
  // second click, which is the double-click.
  static void DoubleClickRow(ListViewTable& table, int row) {
    const QModelIndex cell = table.model()->index(row, 0);
    table.scrollTo(cell);
    const QPoint centre = table.visualRect(cell).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
  }

  // The component of the first project, by name.
  static VBComponent& ComponentOf(const IdeSession& session, const std::u16string& name) {
    for (const auto& component :
         session.Window().Environment()->VBProjects().Item(1)->VBComponents()) {
      if (component->Name() == name) return *component;
    }
    throw std::runtime_error("no component " + ToQString(name).toStdString());
  }

  // The component's code window is in front, line `line` is its first
  // visible line, the caret stands at its start with nothing selected, and
  // the window's code has the keyboard focus.
  static void ExpectOpenAt(const IdeSession& session, const VBComponent& component, int line) {
    CodeWindow* window = session.Window().Code().WindowOf(component);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Shown());
    EXPECT_EQ(session.Window().CodeArea().activeSubWindow(), window);
    const CodeEditor& editor = window->Editor();
    EXPECT_EQ(editor.TopLine(), line);
    EXPECT_EQ(editor.textCursor().blockNumber() + 1, line);
    EXPECT_EQ(editor.textCursor().positionInBlock(), 0);
    EXPECT_FALSE(editor.textCursor().hasSelection());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
  }
};

TEST_F(CodeNavigationTest, AProcedureRowOpensItsCodeAtTheHeaderAlsoInASortedTable) {
  std::unique_ptr<IdeSession> session = Analysed({ExampleProject()});
  ListViewTable& procedures = Table(*session, kProcedureTable);
  const struct {
    std::u16string module;
    QString proc;
    std::u16string name;
    ProcKind kind;
    QString header;  // what the header line holds
  } rows[] = {
      {u"modFormat", "ZeileBauen", u"ZeileBauen", kProcPlain, "Function ZeileBauen("},
      {u"clsKategorie", "Budget(Get)", u"Budget", kProcGet, "Property Get Budget("},
      {u"clsKategorie", "Budget(Let)", u"Budget", kProcLet, "Property Let Budget("},
      // The last procedures of their modules: within the last screenful.
      {u"clsKonto", "mLetzteBuchung_Geaendert", u"mLetzteBuchung_Geaendert", kProcPlain,
       "Sub mLetzteBuchung_Geaendert("},
      {u"modGlobals", "ProgrammBeenden", u"ProgrammBeenden", kProcPlain, "Sub ProgrammBeenden("},
  };
  // As the run left the table, then sorted by "Proc" with a header click.
  for (const bool sorted : {false, true}) {
    if (sorted) ClickHeader(procedures, 1);
    for (const auto& row : rows) {
      SCOPED_TRACE(row.proc.toStdString() + (sorted ? " sorted" : ""));
      const VBComponent& component = ComponentOf(*session, row.module);
      const int64_t line = component.CodeModule().ProcBodyLine(row.name, row.kind);
      ASSERT_TRUE(ToQString(component.CodeModule().Line(line)).contains(row.header));
      DoubleClickRow(procedures, RowOf(procedures, ToQString(row.module), row.proc));
      ExpectOpenAt(*session, component, static_cast<int>(line));
    }
  }
  EXPECT_EQ(procedures.horizontalHeader()->sortIndicatorSection(), 1);
}

TEST_F(CodeNavigationTest, ALinePastTheEndOfItsModuleOpensTheLastLine) {
  std::unique_ptr<IdeSession> session = Analysed({ExampleProject()});
  ListViewTable& procedures = Table(*session, kProcedureTable);
  const int row = RowOf(procedures, "modFormat", "TextMaskieren");
  // As if the code had become shorter since the run.
  session->Document()->ListViewResult(kProcedureTable).Row(row + 1).SetTag(u"4000");
  DoubleClickRow(procedures, row);
  const VBComponent& format = ComponentOf(*session, u"modFormat");
  ExpectOpenAt(*session, format, static_cast<int>(format.CodeModule().CountOfLines()));
}

TEST_F(CodeNavigationTest, AfterAnotherProjectIsSelectedNothingOpens) {
  // Its component is named like a measured one.
  const std::string other = scratch_.Write(
      "other/Andere.vbp", "Type=Exe\r\nModule=modFormat; modFormat.bas\r\nName=\"Andere\"\r\n");
  scratch_.Write("other/modFormat.bas",
                 "Attribute VB_Name = \"modFormat\"\r\nPublic Sub ZeileBauen()\r\nEnd Sub\r\n");
  std::unique_ptr<IdeSession> session = Analysed({ExampleProject(), other});
  QComboBox& projects = ProjectList(*session);
  QTest::keyClick(&projects, Qt::Key_Down);  // as a user picks the next one
  ASSERT_EQ(projects.currentText(), "Andere");
  ListViewTable& procedures = Table(*session, kProcedureTable);
  ASSERT_TRUE(procedures.isEnabled());  // the tables stay
  DoubleClickRow(procedures, RowOf(procedures, "modFormat", "ZeileBauen"));
  EXPECT_TRUE(session->Window().CodeArea().subWindowList().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), &procedures);
}

TEST_F(CodeNavigationTest, AModuleRowShowsItsCouplingAndTheTotalRowNothing) {
  const qorvex::testing::TempProject project(qorvex::testing::kCoupledModules);
  std::unique_ptr<IdeSession> session = Analysed({project.Vbp().string()});
  ClickTab(Tabs(*session), 2);
  ListViewTable& modules = Table(*session, kModuleTable);
  MessageBoxAnswerer answerer;
  DoubleClickRow(modules, RowOf(modules, "B"));
  ASSERT_EQ(answerer.Answered().size(), 1u);
  EXPECT_EQ(answerer.Answered()[0].title, "B");
  EXPECT_EQ(answerer.Answered()[0].text, "FanOut:\n1 * A, 2 * C\n\nFanIn:\n3 * A");
  EXPECT_EQ(answerer.Answered()[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass went again

  DoubleClickRow(modules, RowOf(modules, "(gesamt)"));
  EXPECT_EQ(answerer.Answered().size(), 1u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(session->Window().CodeArea().subWindowList().isEmpty());
}

}  // namespace
}  // namespace qorvex::qt::testing
