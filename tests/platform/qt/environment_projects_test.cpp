// Opening, adding, removing and reloading projects in the desktop host:
// each raises the environment's project events, the explorer follows, and
// what loading reports is listed under "Meldungen".
#include <QDockWidget>
#include <filesystem>

#include "platform/qt/qt_text.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

class EnvironmentProjectsTest : public HostTest {
 protected:
  void SetUp() override {
    events_ = host_->Environment()->VBProjects().Events().Connect({
        .ItemAdded = [this](VBProject& p) { Note("added", p); },
        .ItemRemoved = [this](VBProject& p) { Note("removed", p); },
        .ItemRenamed = nullptr,
    });
  }
  void Note(const char* what, const VBProject& project) {
    events_seen_ << QString(what) + " " + ToQString(project.Name());
  }
  // What was raised since the last call.
  QStringList TakeEvents() { return std::exchange(events_seen_, {}); }
  QStringList ListedProjects() const {
    QStringList names;
    for (int i = 0; i < host_->Explorer().topLevelItemCount(); ++i) {
      names << host_->Explorer().topLevelItem(i)->text(0);
    }
    return names;
  }
  QStringList Messages() const {
    QStringList texts;
    for (int i = 0; i < host_->Messages().count(); ++i) texts << host_->Messages().item(i)->text();
    return texts;
  }

  CollectionEvents<VBProject>::Connection events_;
  QStringList events_seen_;
};

TEST_F(EnvironmentProjectsTest, OpenAddRemoveAndReloadRaiseTheProjectEvents) {
  const std::string a = WriteProject("a", "A", {"Eins"});
  const std::string b = WriteProject("b", "B", {"Zwei"});
  host_->OpenProjects({a});
  host_->AddProjects({b});
  EXPECT_EQ(TakeEvents(), QStringList({"added A", "added B"}));
  EXPECT_EQ(ListedProjects(), QStringList({"A (A.vbp)", "B (B.vbp)"}));

  host_->AddProjects({a});  // open already: not loaded twice
  EXPECT_TRUE(TakeEvents().isEmpty());
  EXPECT_EQ(Messages(), QStringList({"Warnung: " + QString::fromStdString(a) +
                                     ": the project is open already"}));

  // Reloading reads the files again: the project is replaced, and the new
  // one stands last, as every project added to the environment.
  WriteProject("a", "A", {"Eins", "Drei"});
  VBProjects& projects = host_->Environment()->VBProjects();
  host_->ReloadProject(*projects.Item(1));
  EXPECT_EQ(TakeEvents(), QStringList({"removed A", "added A"}));
  EXPECT_EQ(ListedProjects(), QStringList({"B (B.vbp)", "A (A.vbp)"}));
  EXPECT_EQ(projects.Item(2)->VBComponents().Count(), 2);
  EXPECT_EQ(ChildTexts(host_->Explorer().topLevelItem(1)->child(0)),
            QStringList({"Drei (Drei.bas)", "Eins (Eins.bas)"}));

  host_->RemoveProject(*projects.Item(1));
  EXPECT_EQ(TakeEvents(), QStringList({"removed B"}));
  EXPECT_EQ(ListedProjects(), QStringList({"A (A.vbp)"}));

  // Opening replaces what is open, the last project first.
  host_->AddProjects({b});
  TakeEvents();
  host_->OpenProjects({WriteProject("c", "C", {})});
  EXPECT_EQ(TakeEvents(), QStringList({"removed B", "removed A", "added C"}));
  EXPECT_EQ(ListedProjects(), QStringList({"C (C.vbp)"}));
}

TEST_F(EnvironmentProjectsTest, WhatLoadingReportsIsListedNotLost) {
  const std::string vbp =
      scratch_.Write("m/M.vbp", "Type=Exe\r\nModule=Fehlt; Fehlt.bas\r\nName=\"M\"\r\n");
  EXPECT_TRUE(host_->MessagesDock().isHidden());
  host_->OpenProjects({vbp});
  EXPECT_EQ(ListedProjects(), QStringList({"M (M.vbp)"}));  // loaded without the module
  EXPECT_EQ(Messages(), QStringList({"Warnung: " + QString::fromStdString(vbp) +
                                     ":2: file not found: Fehlt.bas"}));
  EXPECT_FALSE(host_->MessagesDock().isHidden());

  // Nothing loads: what is open stays open.
  TakeEvents();
  const std::string missing = scratch_.path() + "/nirgends.vbp";
  host_->OpenProjects({missing});
  EXPECT_TRUE(TakeEvents().isEmpty());
  EXPECT_EQ(ListedProjects(), QStringList({"M (M.vbp)"}));
  EXPECT_EQ(Messages().back(),
            "Fehler: " + QString::fromStdString(missing) + ": no such file or directory");

  // A project whose file has gone stays as it was on a reload.
  std::filesystem::remove(vbp);
  host_->ReloadProject(*host_->Environment()->VBProjects().Item(1));
  EXPECT_TRUE(TakeEvents().isEmpty());
  EXPECT_EQ(ListedProjects(), QStringList({"M (M.vbp)"}));
  EXPECT_TRUE(Messages().back().startsWith("Fehler: " + QString::fromStdString(vbp)));
  EXPECT_EQ(Messages().size(), 3);
}

}  // namespace
}  // namespace qorvex::qt::testing
