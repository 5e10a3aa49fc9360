// Double-clicks on the result tables after a run: a procedure row opens its
// component's code window at the header line, with the caret at its start
// and the focus; a module row shows its coupling in a message box; table 2,
// the "(gesamt)" row, rows of a project selected after the run and lines
// past the end of their module open nothing wrong and never fail.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "metrics/result_tables.h"
#include "source/utf.h"
#include "tests/support/change_log.h"
#include "tests/support/vb_project.h"
#include "tests/ui/coupled_modules.h"
#include "tests/ui/located_procedures.h"
#include "ui/qorvex_doc.h"

namespace qorvex {
namespace {

using Lines = std::vector<std::string>;
using testing::Session;
using testing::TempProject;

// Code panes and windows that write down every call made on them, each line
// beginning with the component's name.
class RecordingWindow : public Window {
 public:
  RecordingWindow(std::string name, Lines& log) : name_(std::move(name)), log_(log) {}
  bool Visible() const override { return true; }
  void SetVisible(bool) override { log_.push_back(name_ + ": visible"); }
  void SetFocus() override { log_.push_back(name_ + ": focus"); }
  void Close() override { log_.push_back(name_ + ": close"); }

 private:
  std::string name_;
  Lines& log_;
};

class RecordingPane : public CodePane {
 public:
  RecordingPane(std::string name, Lines& log)
      : name_(name), log_(log), window_(std::make_shared<RecordingWindow>(name, log)) {}
  void SetSelection(int64_t start_line, int64_t start_column, int64_t end_line,
                    int64_t end_column) override {
    log_.push_back(name_ + ": selection " + std::to_string(start_line) + "," +
                   std::to_string(start_column) + " to " + std::to_string(end_line) + "," +
                   std::to_string(end_column));
  }
  void SetTopLine(int64_t line) override {
    log_.push_back(name_ + ": top line " + std::to_string(line));
  }
  void Show() override { log_.push_back(name_ + ": show"); }
  std::shared_ptr<qorvex::Window> Window() override { return window_; }

 private:
  std::string name_;
  Lines& log_;
  std::shared_ptr<RecordingWindow> window_;
};

class RecordingHost : public HostServices {
 public:
  std::shared_ptr<CodePane> CodePaneFor(VBComponent& component) override {
    std::shared_ptr<RecordingPane>& pane = panes_[&component];
    if (!pane) pane = std::make_shared<RecordingPane>(ToUtf8(component.Name()), log);
    return pane;
  }
  Lines log;

 private:
  std::map<const VBComponent*, std::shared_ptr<RecordingPane>> panes_;
};

// What opening line L of module M writes down.
Lines OpenedAt(const std::string& module, int64_t line) {
  const std::string l = std::to_string(line);
  return {module + ": selection " + l + ",1 to " + l + ",1", module + ": top line " + l,
          module + ": show", module + ": focus"};
}

// The row whose first two cells are these (the first only when `second` is
// empty), selected; fails when there is none.
ListItem& SelectRow(ListView& table, const std::u16string& first, const std::u16string& second) {
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    ListItem& row = table.Row(r);
    if (row.Cell(1) == first && (second.empty() || row.Cell(2) == second)) {
      table.SetSelectedItem(&row);
      return row;
    }
  }
  throw std::runtime_error("no row " + ToUtf8(first) + " " + ToUtf8(second));
}

// A measured project with the code windows of a recording host; `more`
// joins the environment after it, unmeasured.
class CodeNavigationTest : public ::testing::Test {
 protected:
  explicit CodeNavigationTest(const std::vector<testing::VbModule>& modules,
                              std::shared_ptr<VBProject> more = nullptr)
      : project_(modules), session_(Environment(std::move(more))) {
    session_.Analyse();
  }

  std::shared_ptr<VBE> Environment(std::shared_ptr<VBProject> more) {
    std::shared_ptr<VBE> vbe = project_.Load();
    if (more) vbe->VBProjects().Add(std::move(more));
    vbe->SetHost(host_);
    return vbe;
  }
  QorvexDoc& Doc() { return *session_.doc; }
  ListView& Table(int64_t t) { return Doc().ListViewResult(t); }
  // Double-clicks table t as a user would: its tab selected first.
  void DoubleClick(int64_t t) {
    Doc().TabStrip1.Select(t);
    Table(t).DoubleClick();
  }
  // What the code panes were told since the last look.
  Lines PaneCalls() { return std::exchange(host_->log, {}); }

  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
  TempProject project_;
  Session session_;
};

// A second project with components named like the measured one's.
std::shared_ptr<VBProject> Namesakes() {
  auto p = std::make_shared<VBProject>(u"Zweites");
  for (const char16_t* name : {u"B", u"A"}) {
    p->VBComponents().Add(std::make_shared<VBComponent>(name, kStdModule, CodeModuleContent{}));
  }
  return p;
}

class ProcedureRowTest : public CodeNavigationTest {
 protected:
  ProcedureRowTest() : CodeNavigationTest(testing::kLocatedModules, Namesakes()) {}
};

TEST_F(ProcedureRowTest, OpensTheCodeWindowAtTheHeaderAlsoInASortedTable) {
  // As the run left the table; sorted by "Proc"; then descending.
  for (const int sorts : {0, 1, 2}) {
    if (sorts > 0) Doc().ListViewResult_ColumnClick(kProcedureTable, 2);
    for (const testing::LocatedProcedure& row : testing::kLocatedProcedures) {
      SCOPED_TRACE(row.module + "." + row.procedure + " after " + std::to_string(sorts) + " sorts");
      SelectRow(Table(kProcedureTable), FromUtf8(row.module), FromUtf8(row.procedure));
      DoubleClick(kProcedureTable);
      EXPECT_EQ(PaneCalls(), OpenedAt(row.module, row.line));
    }
  }
}

TEST_F(ProcedureRowTest, OpensNothingForAnotherProjectOrWithoutARowOrALine) {
  ListItem& zeigen = SelectRow(Table(kProcedureTable), u"A", u"Zeigen");
  // No row: the table's selection cleared, or none handed over.
  Table(kProcedureTable).SetSelectedItem(nullptr);
  DoubleClick(kProcedureTable);
  Doc().showcode(nullptr);
  // A tag without a line.
  Table(kProcedureTable).SetSelectedItem(&zeigen);
  zeigen.SetTag(u"");
  DoubleClick(kProcedureTable);
  zeigen.SetTag(u" 10");
  EXPECT_EQ(PaneCalls(), Lines{});

  // Another project selected: its "A" was not measured; the tables stay.
  Doc().ComboProjekt.SetListIndex(1);
  ASSERT_TRUE(Table(kProcedureTable).Enabled());
  DoubleClick(kProcedureTable);
  EXPECT_EQ(PaneCalls(), Lines{});
  // Back to the measured one.
  Doc().ComboProjekt.SetListIndex(0);
  DoubleClick(kProcedureTable);
  EXPECT_EQ(PaneCalls(), OpenedAt("A", 10));
}

TEST_F(ProcedureRowTest, ALinePastTheEndOfItsModuleOpensItsLastLine) {
  // As after the code became shorter than it was when measured.
  SelectRow(Table(kProcedureTable), u"B", u"Wert").SetTag(u"400");
  DoubleClick(kProcedureTable);
  EXPECT_EQ(PaneCalls(), OpenedAt("B", 9));
}

TEST_F(ProcedureRowTest, AverageRowsOpenNothing) {
  SelectRow(Table(kAverageTable), u"A", u"");
  DoubleClick(kAverageTable);
  EXPECT_EQ(PaneCalls(), Lines{});
  EXPECT_TRUE(session_.messages.messages.empty());
}

TEST(CodeNavigationWithoutPanesTest, AHostWithoutCodePanesOpensNothing) {
  TempProject project(testing::kLocatedModules);
  Session session(project.Load());  // no host at all
  session.Analyse();
  SelectRow(session.doc->ListViewResult(kProcedureTable), u"A", u"Zeigen");
  EXPECT_NO_THROW(session.doc->ListViewResult(kProcedureTable).DoubleClick());
}

// A message box that writes its title into the log the screen writes to, so
// that the mouse pointer's changes and the box come in their order.
class LoggedMessageBox : public MessageBoxService {
 public:
  explicit LoggedMessageBox(testing::ChangeLog& log) : log_(log) {}
  void Show(const std::u16string& text, int32_t style, const std::u16string& title) override {
    log_.lines.push_back("box " + ToUtf8(title));
    texts.push_back(ToUtf8(text));
    styles.push_back(style);
  }
  Lines texts;
  std::vector<int32_t> styles;

 private:
  testing::ChangeLog& log_;
};

// After B's row a project whose components lie partly beyond the matrix.
std::shared_ptr<VBProject> Reordered() {
  auto p = std::make_shared<VBProject>(u"Zweites");
  for (const char16_t* name : {u"X", u"Y", u"Z", u"B"}) {
    p->VBComponents().Add(std::make_shared<VBComponent>(name, kStdModule, CodeModuleContent{}));
  }
  return p;
}

class ModuleRowTest : public CodeNavigationTest {
 protected:
  ModuleRowTest() : CodeNavigationTest(testing::kCoupledModules, Reordered()) {
    session_.runtime.messages = &box;
    log.Watch(session_.runtime.screen, "screen");
  }
  // The log after double-clicking the module row named `module`.
  Lines DoubleClickModule(const std::u16string& module) {
    SelectRow(Table(kModuleTable), module, u"");
    DoubleClick(kModuleTable);
    return log.Take();
  }

  testing::ChangeLog log;
  LoggedMessageBox box{log};
};

TEST_F(ModuleRowTest, ListsWhatTheModuleUsesAndIsUsedBy) {
  const Lines shown = {"screen: pointer 11", "screen: pointer 0", "box B"};
  EXPECT_EQ(DoubleClickModule(u"B"), shown);
  ASSERT_EQ(box.texts.size(), 1u);
  EXPECT_EQ(box.texts[0], "FanOut:\n1 * A, 2 * C\n\nFanIn:\n3 * A");
  EXPECT_EQ(box.styles[0], kVbOkOnly);
  EXPECT_EQ(session_.runtime.screen.MousePointer(), kMousePointerDefault);

  DoubleClickModule(u"A");
  DoubleClickModule(u"C");
  ASSERT_EQ(box.texts.size(), 3u);
  EXPECT_EQ(box.texts[1], "FanOut:\n3 * B\n\nFanIn:\n1 * B");
  EXPECT_EQ(box.texts[2], "FanOut:\n-\n\nFanIn:\n2 * B");
}

TEST_F(ModuleRowTest, TheTotalRowShowsNothing) {
  EXPECT_EQ(DoubleClickModule(u"(gesamt)"), (Lines{"screen: pointer 11", "screen: pointer 0"}));
  Table(kModuleTable).SetSelectedItem(nullptr);
  DoubleClick(kModuleTable);
  EXPECT_EQ(log.Take(), (Lines{"screen: pointer 11", "screen: pointer 0"}));
  EXPECT_TRUE(box.texts.empty());
}

TEST_F(ModuleRowTest, InAnotherProjectTheCellsBeyondTheMatrixCountAsZero) {
  Doc().ComboProjekt.SetListIndex(1);
  // "B" is the fourth component there; the matrix has three.
  EXPECT_EQ(DoubleClickModule(u"B"), (Lines{"screen: pointer 11", "screen: pointer 0", "box B"}));
  // "A" is none of its components.
  EXPECT_EQ(DoubleClickModule(u"A"), (Lines{"screen: pointer 11", "screen: pointer 0"}));
  ASSERT_EQ(box.texts.size(), 1u);
  EXPECT_EQ(box.texts[0], "FanOut:\n-\n\nFanIn:\n-");
}

}  // namespace
}  // namespace qorvex
