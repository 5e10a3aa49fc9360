// The project explorer lists projects and their components in the IDE's
// folders, follows the environment's events, and opens code on Enter and
// double-click.
#include "platform/qt/project_explorer.h"

#include <QTest>

#include "platform/qt/code_window.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

using ProjectExplorerTest = HostTest;

TEST_F(ProjectExplorerTest, ListsTheExampleProjectWithItsComponentsInFolders) {
  host_->OpenProjects({ExampleProject()});
  const ProjectExplorer& tree = host_->Explorer();
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  const QTreeWidgetItem* project = tree.topLevelItem(0);
  EXPECT_EQ(project->text(0), "Haushaltsbuch (Haushaltsbuch.vbp)");
  // An ASSERT, because child(0) to child(2) below would be null if a folder were missing. Whole
  // lists are compared, so the order of folders and entries counts too.
  ASSERT_EQ(ChildTexts(project), QStringList({"Formulare", "Module", "Klassenmodule"}));
  EXPECT_EQ(ChildTexts(project->child(0)),
            QStringList({"frmBuchung (frmBuchung.frm)", "frmMain (frmMain.frm)"}));
  EXPECT_EQ(ChildTexts(project->child(1)),
            QStringList({"modDatei (modDatei.bas)", "modFormat (modFormat.bas)",
                         "modGlobals (modGlobals.bas)"}));
  EXPECT_EQ(ChildTexts(project->child(2)),
            QStringList({"clsBuchung (clsBuchung.cls)", "clsKategorie (clsKategorie.cls)",
                         "clsKonto (clsKonto.cls)"}));
}

// The project file names the kinds almost in reverse, from related document to form, so the
// expected folder order can't simply come from the file. Nine lines give eight folders, as the
// resource file and the related document share the last one.
TEST_F(ProjectExplorerTest, EveryKindOfComponentHasItsFolderInTheIdesOrder) {
  const struct {
    const char* key;
    const char* file;
  } lines[] = {
      {"RelatedDoc", "notes.txt"},  {"Designer", "Report.dsr"},   {"UserDocument", "Doc.dob"},
      {"PropertyPage", "Page.pag"}, {"UserControl", "Knopf.ctl"}, {"Class", "Konto.cls"},
      {"Module", "Start.bas"},      {"Form", "Haupt.frm"},        {"ResFile32", "\"app.res\""},
  };
  std::string vbp = "Type=Exe\r\n";
  for (const auto& line : lines) {
    std::string file = line.file;
    // The quotes belong to the value in the project line, not to the file's name: the line keeps
    // "app.res" in quotes, the file on disk is written as app.res.
    std::erase(file, '"');
    // The name inside differs from the file's name: Konto.cls gets XKon, notes.txt gets Xnot. An
    // entry shown as notes.txt therefore can't have taken its text from this attribute.
    scratch_.Write("kinds/" + file, "Attribute VB_Name = \"X" + file.substr(0, 3) + "\"\r\n");
    vbp += std::string(line.key) + "=" + line.file + "\r\n";
  }
  host_->OpenProjects({scratch_.Write("kinds/Kinds.vbp", vbp)});
  ASSERT_EQ(host_->Explorer().topLevelItemCount(), 1);
  const QTreeWidgetItem* project = host_->Explorer().topLevelItem(0);
  EXPECT_EQ(ChildTexts(project),
            QStringList({"Formulare", "Module", "Klassenmodule", "Benutzersteuerelemente",
                         "Eigenschaftenseiten", "Benutzerdokumente", "Designer",
                         "Zugeh\u00f6rige Dokumente"}));
  // Resource files and related documents are named by their file names.
  EXPECT_EQ(ChildTexts(project->child(7)), QStringList({"app.res", "notes.txt"}));
}

TEST_F(ProjectExplorerTest, FollowsTheEnvironmentsEvents) {
  host_->OpenProjects({WriteProject("a", "A", {"Beta", "Gamma"})});
  VBProjects& projects = host_->Environment()->VBProjects();
  const ProjectExplorer& tree = host_->Explorer();
  VBComponents& components = projects.Item(1)->VBComponents();

  // Positions count from 1, so this is Gamma. Only the component's name changes; its file is still
  // Gamma.bas, which the label goes on showing.
  components.Rename(2, u"Alpha");  // sorted anew: before Beta
  EXPECT_EQ(ChildTexts(tree.topLevelItem(0)->child(0)),
            QStringList({"Alpha (Gamma.bas)", "Beta (Beta.bas)"}));
  // Comes third in the collection after the two modules, hence the 3 in the removal below. As the
  // first class it also makes the second folder appear.
  components.Add(std::make_shared<VBComponent>(u"Konto", kClassModule, CodeModuleContent{}));
  EXPECT_EQ(ChildTexts(tree.topLevelItem(0)), QStringList({"Module", "Klassenmodule"}));
  components.Remove(3);  // the folder goes with its last component
  EXPECT_EQ(ChildTexts(tree.topLevelItem(0)), QStringList({"Module"}));

  projects.Rename(1, u"Neu");
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "Neu (A.vbp)");
  // Made in memory and never saved, so its label has no file name in parentheses, and without
  // components it has no folders.
  projects.Add(std::make_shared<VBProject>(u"Leer"));
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(1)->text(0), "Leer");
  EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
  // Takes away the renamed project; the empty one moves up from tree position 1 to 0.
  projects.Remove(1);
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "Leer");
}

TEST_F(ProjectExplorerTest, EnterAndDoubleClickOpenTheComponentsCode) {
  host_->OpenProjects({ExampleProject()});
  host_->show();
  // The item rectangles used for the mouse below depend on the tree being laid out, so the window
  // must be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
  ProjectExplorer& tree = host_->Explorer();

  VBComponent& globals = Component(u"modGlobals");
  // The key press goes to the tree as a whole and acts on its current item, so that has to be set
  // beforehand.
  tree.setCurrentItem(tree.ItemOf(globals));
  QTest::keyClick(&tree, Qt::Key_Return);
  ASSERT_NE(host_->Code().WindowOf(globals), nullptr);
  EXPECT_TRUE(host_->Code().WindowOf(globals)->Shown());

  VBComponent& konto = Component(u"clsKonto");
  const QRect rect = tree.visualItemRect(tree.ItemOf(konto));
  // As a mouse does it: the first click, then the second, which is the double-click.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, rect.center());
  ASSERT_NE(host_->Code().WindowOf(konto), nullptr);
  EXPECT_TRUE(host_->Code().WindowOf(konto)->Shown());
  // The window opened by Enter is still there, so this checks that the double-click also brought
  // its own window to the front.
  EXPECT_EQ(host_->CodeArea().activeSubWindow(), host_->Code().WindowOf(konto));
}

}  // namespace
}  // namespace qorvex::qt::testing
