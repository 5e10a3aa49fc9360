// The project and module lists following the environment's events, the
// result tables emptied whenever the results no longer match, and a run
// stopped when the project it measures changes.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/vb_project.h"
#include "ui/qorvex_doc.h"

namespace qorvex {
namespace {

std::shared_ptr<VBProject> Project(const std::u16string& name,
                                   const std::vector<std::u16string>& components) {
  auto p = std::make_shared<VBProject>(name);
  for (const auto& c : components) {
    p->VBComponents().Add(std::make_shared<VBComponent>(c, kStdModule, CodeModuleContent{}));
  }
  return p;
}

class ProjectSelectionTest : public ::testing::Test {
 protected:
  void Connect() { doc.InitDoc(vbe, nullptr); }
  // Puts a row into every table and enables them, as a run would.
  void FillTables() {
    for (int t = 1; t <= 3; ++t) {
      doc.ListViewResult(t).AddRow(u"row");
      doc.ListViewResult(t).SetEnabled(true);
    }
  }
  bool TablesCleared() const {
    for (int t = 1; t <= 3; ++t) {
      if (doc.ListViewResult(t).RowCount() != 0 || doc.ListViewResult(t).Enabled()) return false;
    }
    return true;
  }
  std::vector<std::u16string> Modules() const { return doc.ComboModul.Entries(); }
  // With no project listed, `gone` (no longer in the environment) changes
  // neither the lists nor the tables.
  void ExpectNotFollowed(VBProject& gone) {
    FillTables();
    VBComponents& components = gone.VBComponents();
    EXPECT_NO_THROW(components.Remove(1));
    components.Rename(1, u"B2");
    components.Add(std::make_shared<VBComponent>(u"N", kStdModule, CodeModuleContent{}));
    EXPECT_EQ(doc.ComboModul.ListCount(), 0);
    EXPECT_FALSE(TablesCleared());
    EXPECT_FALSE(doc.C_Analyse.Enabled());
  }

  std::shared_ptr<VBE> vbe = std::make_shared<VBE>();
  UiRuntime runtime;
  QorvexDoc doc{runtime};
};

TEST_F(ProjectSelectionTest, NoProjectThenOneAdded) {
  Connect();
  EXPECT_EQ(doc.ComboProjekt.ListCount(), 0);
  EXPECT_EQ(doc.ComboModul.ListCount(), 0);
  EXPECT_FALSE(doc.C_Analyse.Enabled());
  vbe->VBProjects().Add(Project(u"P1", {u"A", u"B"}));
  EXPECT_EQ(doc.ComboProjekt.Entries(), std::vector<std::u16string>{u"P1"});
  EXPECT_EQ(doc.ComboProjekt.ListIndex(), 0);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A", u"B"}));
  EXPECT_EQ(doc.ComboModul.ListIndex(), 0);
  EXPECT_TRUE(doc.C_Analyse.Enabled());
  EXPECT_TRUE(TablesCleared());
}

TEST_F(ProjectSelectionTest, RemovingProjects) {
  vbe->VBProjects().Add(Project(u"P1", {u"A"}));
  vbe->VBProjects().Add(Project(u"P2", {u"B", u"C"}));
  vbe->VBProjects().Add(Project(u"P3", {u"D"}));
  Connect();
  doc.ComboProjekt.SetListIndex(1);
  FillTables();
  // Another project removed: the selection follows its entry, the module list stays.
  vbe->VBProjects().Remove(1);
  EXPECT_EQ(doc.ComboProjekt.Entries(), (std::vector<std::u16string>{u"P2", u"P3"}));
  EXPECT_EQ(doc.ComboProjekt.ListIndex(), 0);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"B", u"C"}));
  EXPECT_TRUE(TablesCleared());
  // The selected one removed: entry 0 selected, module list rebuilt.
  doc.ComboProjekt.SetListIndex(1);
  doc.ComboModul.SetListIndex(1);
  vbe->VBProjects().Remove(2);
  EXPECT_EQ(doc.ComboProjekt.ListIndex(), 0);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"B", u"C"}));
  EXPECT_EQ(doc.ComboModul.ListIndex(), 0);
  // The selected first one removed while the environment still holds it:
  // the module list and the component events follow the project now listed first.
  vbe->VBProjects().Add(Project(u"P4", {u"E", u"F"}));
  doc.ComboProjekt.SetListIndex(0);
  vbe->VBProjects().Remove(1);
  EXPECT_EQ(doc.ComboProjekt.Entries(), std::vector<std::u16string>{u"P4"});
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"E", u"F"}));
  vbe->VBProjects().Item(1)->VBComponents().Add(
      std::make_shared<VBComponent>(u"G", kStdModule, CodeModuleContent{}));
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"E", u"F", u"G"}));
  // The last one removed: both lists empty, "Analyse" disabled.
  vbe->VBProjects().Remove(1);
  EXPECT_EQ(doc.ComboProjekt.ListCount(), 0);
  EXPECT_EQ(doc.ComboModul.ListCount(), 0);
  EXPECT_FALSE(doc.C_Analyse.Enabled());
}

TEST_F(ProjectSelectionTest, RenamesAndSelectionLeaveTheTablesOrEmptyThem) {
  vbe->VBProjects().Add(Project(u"P1", {u"A", u"B"}));
  vbe->VBProjects().Add(Project(u"P2", {u"C"}));
  Connect();
  FillTables();
  vbe->VBProjects().Rename(1, u"First");
  EXPECT_EQ(doc.ComboProjekt.List(0), u"First");
  EXPECT_FALSE(TablesCleared());
  doc.ComboProjekt.SetListIndex(1);  // another project: tables still show the last run
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"C"}));
  EXPECT_FALSE(TablesCleared());
  doc.ComboProjekt.SetListIndex(0);
  doc.ComboModul.SetListIndex(2);
  vbe->VBProjects().Item(1)->VBComponents().Rename(2, u"B2");
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A", u"B2"}));
  EXPECT_EQ(doc.ComboModul.ListIndex(), 2);
  EXPECT_TRUE(TablesCleared());
  // A rename whose old name is not listed still empties the tables.
  FillTables();
  doc.mVBComponentsEvents_ItemRenamed(*vbe->VBProjects().Item(1)->VBComponents().Item(1), u"Nope");
  EXPECT_TRUE(TablesCleared());
}

// Two projects of one name: an event for the second acts on its own entry,
// not on the first one's.
TEST_F(ProjectSelectionTest, ProjectsOfTheSameNameAreTakenByTheirPlace) {
  vbe->VBProjects().Add(Project(u"Project1", {u"A"}));
  vbe->VBProjects().Add(Project(u"Project1", {u"B", u"C"}));
  vbe->VBProjects().Add(Project(u"P3", {u"D"}));
  Connect();
  doc.ComboProjekt.SetListIndex(1);
  vbe->VBProjects().Rename(2, u"Second");
  EXPECT_EQ(doc.ComboProjekt.Entries(),
            (std::vector<std::u16string>{u"Project1", u"Second", u"P3"}));
  vbe->VBProjects().Rename(2, u"Project1");
  // Reloading the selected second one: removed from its place, added last.
  std::shared_ptr<VBProject> reloaded = Project(u"Project1", {u"B", u"C", u"E"});
  vbe->VBProjects().Remove(2);
  EXPECT_EQ(doc.ComboProjekt.Entries(), (std::vector<std::u16string>{u"Project1", u"P3"}));
  EXPECT_EQ(doc.ComboProjekt.ListIndex(), 0);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A"}));
  vbe->VBProjects().Add(reloaded);
  doc.ComboProjekt.SetListIndex(2);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"B", u"C", u"E"}));
  // The first one removed while the reloaded one is selected: the reloaded
  // one stays selected and followed.
  vbe->VBProjects().Remove(1);
  EXPECT_EQ(doc.ComboProjekt.ListIndex(), 1);
  reloaded->VBComponents().Remove(3);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"B", u"C"}));
  // An entry whose project is gone from the collection is found by name.
  const auto outside = Project(u"P3", {});
  doc.mVBProjectsEvents_ItemRemoved(*outside);
  EXPECT_EQ(doc.ComboProjekt.Entries(), std::vector<std::u16string>{u"Project1"});
}

TEST_F(ProjectSelectionTest, ComponentsOfTheSameNameAreTakenByTheirPlace) {
  vbe->VBProjects().Add(Project(u"P1", {u"A", u"Form1", u"Form1"}));
  Connect();
  auto& components = vbe->VBProjects().Item(1)->VBComponents();
  doc.ComboModul.SetListIndex(2);
  components.Rename(3, u"Form2");
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A", u"Form1", u"Form2"}));
  components.Rename(3, u"Form1");
  components.Remove(3);  // not the selected one, though it has its name
  EXPECT_EQ(doc.ComboModul.ListIndex(), 2);
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A", u"Form1"}));
}

TEST_F(ProjectSelectionTest, ComponentsAddedAndRemoved) {
  vbe->VBProjects().Add(Project(u"P1", {u"A", u"B"}));
  vbe->VBProjects().Add(Project(u"P2", {u"C"}));
  Connect();
  doc.ComboModul.SetListIndex(2);
  FillTables();
  // Components of a project that is not selected are not followed.
  vbe->VBProjects().Item(2)->VBComponents().Add(
      std::make_shared<VBComponent>(u"X", kClassModule, CodeModuleContent{}));
  EXPECT_FALSE(TablesCleared());
  auto& components = vbe->VBProjects().Item(1)->VBComponents();
  components.Add(std::make_shared<VBComponent>(u"N", kClassModule, CodeModuleContent{}));
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A", u"B", u"N"}));
  EXPECT_EQ(doc.ComboModul.ListIndex(), 2);
  EXPECT_TRUE(TablesCleared());
  components.Remove(2);  // the selected module
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"A", u"N"}));
  EXPECT_EQ(doc.ComboModul.ListIndex(), 0);
}

TEST_F(ProjectSelectionTest, NoComponentsFollowedOnceTheLastProjectIsGone) {
  vbe->VBProjects().Add(Project(u"P1", {u"A", u"B"}));
  Connect();
  std::shared_ptr<VBProject> gone = vbe->VBProjects().Item(1);
  vbe->VBProjects().Remove(1);
  ExpectNotFollowed(*gone);
  // A project added again is listed and followed.
  vbe->VBProjects().Add(Project(u"P2", {u"C"}));
  vbe->VBProjects().Item(1)->VBComponents().Add(
      std::make_shared<VBComponent>(u"D", kStdModule, CodeModuleContent{}));
  EXPECT_EQ(Modules(), (std::vector<std::u16string>{u"(alle Module)", u"C", u"D"}));
}

TEST_F(ProjectSelectionTest, NoComponentsFollowedAfterRefillingFromAnEmptyEnvironment) {
  vbe->VBProjects().Add(Project(u"P1", {u"A", u"B"}));
  Connect();
  std::shared_ptr<VBProject> gone = vbe->VBProjects().Item(1);
  doc.mVBProjectsEvents.Disconnect();
  vbe->VBProjects().Remove(1);
  doc.setze_projekte();
  ExpectNotFollowed(*gone);
}

// Two projects, the first one measured. During the run the second one is
// selected, and then a component of the first one changes.
TEST(ProjectSelectionDuringRunTest, TheMeasuredProjectsComponentsStopTheRun) {
  const std::vector<std::pair<const char*, std::function<void(VBComponents&)>>> changes = {
      {"added",
       [](VBComponents& c) {
         c.Add(std::make_shared<VBComponent>(u"N", kStdModule, CodeModuleContent{}));
       }},
      {"removed", [](VBComponents& c) { c.Remove(1); }},
      {"renamed", [](VBComponents& c) { c.Rename(1, u"A2"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    testing::TempProject measured({{"Module", "A", "Public Sub PA()\n    PB\nEnd Sub\n"},
                                   {"Module", "B", "Public Sub PB()\n    PA\nEnd Sub\n"}});
    testing::Session s(measured.Load());
    s.vbe->VBProjects().Add(Project(u"Other", {u"X"}));
    VBComponents& components = s.vbe->VBProjects().Item(1)->VBComponents();
    s.events.At(1, [&] { s.doc->ComboProjekt.SetListIndex(1); });
    s.events.At(4, [&] { change(components); });  // the last poll, in step 2
    s.Analyse();
    EXPECT_EQ(s.events.Polls(), 4);
    EXPECT_FALSE(s.doc->LastFailure().has_value());
    ASSERT_EQ(s.messages.messages.size(), 1u);
    EXPECT_EQ(s.messages.messages[0].text,
              u"Die Analyse wurde abgebrochen, weil sich die Projekte oder Module geändert haben.");
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(s.doc->ListViewResult(t).RowCount(), 0);
    // Afterwards the lists follow the selected project only.
    EXPECT_EQ(s.doc->ComboModul.Entries(), (std::vector<std::u16string>{u"(alle Module)", u"X"}));
    components.Add(std::make_shared<VBComponent>(u"M", kStdModule, CodeModuleContent{}));
    s.vbe->VBProjects().Item(2)->VBComponents().Add(
        std::make_shared<VBComponent>(u"Y", kStdModule, CodeModuleContent{}));
    EXPECT_EQ(s.doc->ComboModul.Entries(),
              (std::vector<std::u16string>{u"(alle Module)", u"X", u"Y"}));
  }
}

}  // namespace
}  // namespace qorvex
