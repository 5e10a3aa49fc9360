// Code windows show a code module's lines as the module numbers them, and
// do what the code pane's operations ask: selection, top line, showing and
// focus.
#include "platform/qt/code_window.h"

#include <QTest>
#include <QTextBlock>

#include "platform/qt/code_editor.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

class CodeWindowTest : public HostTest {
 protected:
  void SetUp() override {
    host_->OpenProjects({ExampleProject()});
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
  }
  CodeWindow& WindowOf(const VBComponent& component) const {
    return *host_->Code().WindowOf(component);
  }
};

TEST_F(CodeWindowTest, ShowsTheCodeModulesLinesAndNothingElse) {
  // Every component of the example: forms with their designer blocks,
  // classes with their headers, modules with attribute lines.
  for (const auto& component : host_->Environment()->VBProjects().Item(1)->VBComponents()) {
    SCOPED_TRACE(ToQString(component->Name()).toStdString());
    ASSERT_NE(component->CodeModule().CodePane(), nullptr);
    const CodeModule& code = component->CodeModule();
    const CodeEditor& editor = WindowOf(*component).Editor();
    ASSERT_EQ(editor.LineCount(), code.CountOfLines());
    ASSERT_EQ(editor.document()->blockCount(), code.CountOfLines());
    for (int64_t l = 1; l <= code.CountOfLines(); ++l) {
      ASSERT_EQ(editor.document()->findBlockByNumber(static_cast<int>(l - 1)).text(),
                ToQString(code.Line(l)))
          << "line " << l;
    }
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_EQ(WindowOf(*component).windowTitle(),
              "Haushaltsbuch - " + ToQString(component->Name()) + " (Code)");
  }
}

TEST_F(CodeWindowTest, CodePaneSelectsScrollsShowsAndFocuses) {
  VBComponent& main = Component(u"frmMain");
  const int64_t line = main.CodeModule().CountOfLines() / 2;
  const std::shared_ptr<CodePane> pane = main.CodeModule().CodePane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(main.CodeModule().CodePane(), pane);  // the same pane each time
  CodeWindow& window = WindowOf(main);
  EXPECT_FALSE(window.Shown());  // made hidden, until shown
  EXPECT_FALSE(pane->Window()->Visible());

  // What the tool window's double-click on a procedure row does.
  pane->SetSelection(line, 1, line, 1);
  pane->SetTopLine(line);
  pane->Show();
  pane->Window()->SetFocus();
  host_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));

  const CodeEditor& editor = window.Editor();
  EXPECT_TRUE(window.Shown());
  EXPECT_TRUE(pane->Window()->Visible());
  EXPECT_EQ(host_->CodeArea().activeSubWindow(), &window);
  EXPECT_EQ(editor.textCursor().blockNumber() + 1, line);
  EXPECT_EQ(editor.textCursor().positionInBlock(), 0);
  EXPECT_FALSE(editor.textCursor().hasSelection());
  EXPECT_EQ(editor.TopLine(), line);
  EXPECT_EQ(QApplication::focusWidget(), &editor);

  // A range, 1-based; columns past a line's end stop at it.
  int64_t text_line = 1;
  while (main.CodeModule().Line(text_line).size() < 2) ++text_line;
  pane->SetSelection(text_line, 2, text_line + 1, 1000);
  const QTextCursor range = editor.textCursor();
  const QTextDocument& document = *editor.document();
  const QTextBlock first = document.findBlockByNumber(static_cast<int>(text_line - 1));
  EXPECT_EQ(range.selectionStart(), first.position() + 1);
  const QTextBlock next = first.next();
  EXPECT_EQ(range.selectionEnd(), next.position() + next.length() - 1);
  // Lines past the end stop at the last one.
  pane->SetSelection(1000000, 1, 1000000, 1);
  EXPECT_EQ(editor.textCursor().blockNumber() + 1, main.CodeModule().CountOfLines());

  pane->Window()->Close();
  EXPECT_FALSE(window.Shown());
  pane->Show();  // closing hides the window; the pane shows it again
  EXPECT_TRUE(window.Shown());
}

TEST_F(CodeWindowTest, CodeWindowsGoWithTheirProjectAndFollowRenames) {
  VBComponent& globals = Component(u"modGlobals");
  const std::shared_ptr<CodePane> pane = globals.CodeModule().CodePane();
  pane->Show();
  VBProjects& projects = host_->Environment()->VBProjects();
  projects.Item(1)->VBComponents().Rename(1, u"modAllgemein");
  EXPECT_EQ(WindowOf(globals).windowTitle(), "Haushaltsbuch - modAllgemein (Code)");
  projects.Rename(1, u"Kasse");
  EXPECT_EQ(WindowOf(globals).windowTitle(), "Kasse - modAllgemein (Code)");

  projects.Remove(1);
  EXPECT_EQ(host_->Code().WindowOf(globals), nullptr);
  EXPECT_TRUE(host_->CodeArea().subWindowList().isEmpty());
  // The pane outlives its window and does nothing.
  pane->SetSelection(1, 1, 1, 1);
  pane->Show();
  EXPECT_FALSE(pane->Window()->Visible());
}

}  // namespace
}  // namespace qorvex::qt::testing
