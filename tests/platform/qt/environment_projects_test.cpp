// Opening, adding, removing and reloading projects in the desktop host:
// each raises the environment's project events, the explorer follows, and
// what loading reports is listed under "Meldungen", in German.
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>

#include "platform/qt/load_message_german.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

// Triggers the host's menu entry `text` and answers the file dialog it
// opens: picks `path` (nothing when empty) and returns the folder the
// dialog started in.
QString AnswerFileDialog(HostWindow& host, const QString& text, const std::string& path) {
  // Looks through the entries directly under each menu of the menu bar, not through submenus. The
  // mnemonic sign is taken out before comparing, so callers pass the text as it reads on screen.
  QAction* entry = nullptr;
  for (QAction* menu : host.menuBar()->actions()) {
    for (QAction* a : menu->menu()->actions()) {
      if (a->text().remove('&') == text) entry = a;
    }
  }
  if (entry == nullptr) throw std::runtime_error("no menu entry " + text.toStdString());
  QString started;
  // Queued before the entry is triggered, because trigger() returns only when the modal dialog has
  // closed; the timer fires inside the dialog's own event loop. For the same reason the captured
  // locals are still alive when it runs.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) throw std::runtime_error("no file dialog");
    started = dialog->directory().absolutePath();
    if (path.empty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QString::fromStdString(path));
    // QFileDialog declares accept() protected while QDialog has it public; the call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  entry->trigger();
  return started;
}

// Records the project events as short texts such as "added A", in the order raised, and reads the
// explorer and the message list back as strings, so that a test can compare whole sequences.
class EnvironmentProjectsTest : public HostTest {
 protected:
  void SetUp() override {
    // Connected once, to the projects of the host present at setup. A test that puts another host
    // into host_ has to connect again before it relies on events.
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
  // In list order, so back() is the message added last.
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
                                     ": das Projekt ist schon ge\u00f6ffnet"}));

  // Reloading reads the files again: the project is replaced, and the new
  // one stands last, as every project added to the environment.
  WriteProject("a", "A", {"Eins", "Drei"});
  VBProjects& projects = host_->Environment()->VBProjects();
  // Item counts from 1, so this is A. Afterwards B has moved up to 1 and the reloaded A stands at
  // 2, which is why the lines below look for A at 2 and remove B through Item(1).
  host_->ReloadProject(*projects.Item(1));
  EXPECT_EQ(TakeEvents(), QStringList({"removed A", "added A"}));
  EXPECT_EQ(ListedProjects(), QStringList({"B (B.vbp)", "A (A.vbp)"}));
  EXPECT_EQ(projects.Item(2)->VBComponents().Count(), 2);
  // The top-level item 1 counts from 0 and is A again; its first child holds the modules, listed
  // by name and not in the order given to WriteProject.
  EXPECT_EQ(ChildTexts(host_->Explorer().topLevelItem(1)->child(0)),
            QStringList({"Drei (Drei.bas)", "Eins (Eins.bas)"}));

  host_->RemoveProject(*projects.Item(1));
  EXPECT_EQ(TakeEvents(), QStringList({"removed B"}));
  EXPECT_EQ(ListedProjects(), QStringList({"A (A.vbp)"}));

  // Opening replaces what is open, the last project first.
  host_->AddProjects({b});
  // Drops "added B", so that the next check sees only what opening C raises.
  TakeEvents();
  host_->OpenProjects({WriteProject("c", "C", {})});
  EXPECT_EQ(TakeEvents(), QStringList({"removed B", "removed A", "added C"}));
  EXPECT_EQ(ListedProjects(), QStringList({"C (C.vbp)"}));
}

TEST_F(EnvironmentProjectsTest, WhatLoadingReportsIsListedNotLost) {
  const std::string vbp =
      scratch_.Write("m/M.vbp", "Type=Exe\r\nModule=Fehlt; Fehlt.bas\r\nName=\"M\"\r\n");
  // The dock stays hidden until there is something to report; the warning below brings it up.
  EXPECT_TRUE(host_->MessagesDock().isHidden());
  host_->OpenProjects({vbp});
  EXPECT_EQ(ListedProjects(), QStringList({"M (M.vbp)"}));  // loaded without the module
  EXPECT_EQ(Messages(), QStringList({"Warnung: " + QString::fromStdString(vbp) +
                                     ":2: Datei nicht gefunden: Fehlt.bas"}));
  EXPECT_FALSE(host_->MessagesDock().isHidden());

  // Nothing loads: what is open stays open.
  TakeEvents();
  const std::string missing = scratch_.path() + "/nirgends.vbp";
  host_->OpenProjects({missing});
  EXPECT_TRUE(TakeEvents().isEmpty());
  EXPECT_EQ(ListedProjects(), QStringList({"M (M.vbp)"}));
  EXPECT_EQ(Messages().back(),
            "Fehler: " + QString::fromStdString(missing) + ": Datei oder Ordner nicht gefunden");

  // A project whose file has gone stays as it was on a reload.
  std::filesystem::remove(vbp);
  // The reload fails before anything is removed, so neither event is raised and M is still listed.
  host_->ReloadProject(*host_->Environment()->VBProjects().Item(1));
  EXPECT_TRUE(TakeEvents().isEmpty());
  EXPECT_EQ(ListedProjects(), QStringList({"M (M.vbp)"}));
  EXPECT_TRUE(Messages().back().startsWith("Fehler: " + QString::fromStdString(vbp)));
  // Messages add up over the calls: the warning for the missing module, the error for the missing
  // project and the error of the reload.
  EXPECT_EQ(Messages().size(), 3);
}

TEST_F(EnvironmentProjectsTest, TheFileDialogsStartInTheFolderLastPicked) {
  const std::string a = WriteProject("a", "A", {"Eins"});
  WriteProject("b", "B", {"Zwei"});
  const QString folder = QString::fromStdString(scratch_.path());
  AnswerFileDialog(*host_, "Projekt \u00f6ffnen...", a);
  EXPECT_EQ(ListedProjects(), QStringList({"A (A.vbp)"}));
  // The first dialog picked a/A.vbp, so this one starts in a. Picking the folder b then makes b
  // itself the next start, not the folder above it.
  EXPECT_EQ(AnswerFileDialog(*host_, "Ordner hinzuf\u00fcgen...", scratch_.path() + "/b"),
            folder + "/a");
  EXPECT_EQ(ListedProjects(), QStringList({"A (A.vbp)", "B (B.vbp)"}));
  // Cancelled, it keeps the folder; the next start begins there too.
  EXPECT_EQ(AnswerFileDialog(*host_, "Projekt hinzuf\u00fcgen...", ""), folder + "/b");
  // A new host starts in b as well, so the folder outlives the host object that stored it.
  host_ = MakeHost();
  EXPECT_EQ(AnswerFileDialog(*host_, "Ordner \u00f6ffnen...", ""), folder + "/b");
}

TEST_F(EnvironmentProjectsTest, ACodePageChosenInTheFileMenuReadsTheProjectsAgain) {
  // 0xE4 is "\u00e4" in Windows-1252 and "\u0434" in Windows-1251.
  scratch_.Write("a/A.bas", "Attribute VB_Name = \"A\"\r\nPrivate Const S = \"\xE4\"\r\n");
  const std::string a = scratch_.Write("a/A.vbp", "Type=Exe\r\nModule=A; A.bas\r\nName=\"A\"\r\n");
  host_->OpenProjects({a, WriteProject("b", "B", {"Zwei"})});
  const auto line = [this] {
    return host_->Environment()->VBProjects().Item(1)->VBComponents().Item(1)->CodeModule().Lines(1, 1);
  };
  EXPECT_EQ(line(), u"Private Const S = \"\u00e4\"");
  QMenu* file = host_->menuBar()->actions().front()->menu();
  QMenu* pages = nullptr;
  for (QAction* entry : file->actions()) {
    if (entry->menu() != nullptr && entry->text().remove('&') == "Codepage") pages = entry->menu();
  }
  ASSERT_NE(pages, nullptr);
  QAction* cyrillic = nullptr;
  for (QAction* entry : pages->actions()) {
    if (entry->isChecked()) {
      EXPECT_EQ(entry->text(), "Westeurop\u00e4isch (WINDOWS-1252)");
    }
    if (entry->text() == "Kyrillisch (WINDOWS-1251)") cyrillic = entry;
  }
  ASSERT_NE(cyrillic, nullptr);
  TakeEvents();
  cyrillic->trigger();
  EXPECT_TRUE(cyrillic->isChecked());
  EXPECT_EQ(host_->Encoding(), "WINDOWS-1251");
  // The projects are replaced one by one from the front, each new one going to the end: A, B
  // becomes B, A and then A, B again, so the order is kept.
  EXPECT_EQ(TakeEvents(), QStringList({"removed A", "added A", "removed B", "added B"}));
  EXPECT_EQ(ListedProjects(), QStringList({"A (A.vbp)", "B (B.vbp)"}));
  // The same byte on disk now reads as the Cyrillic letter, which shows that the file was decoded
  // again and not just the menu's check mark moved.
  EXPECT_EQ(line(), u"Private Const S = \"\u0434\"");
}

TEST_F(EnvironmentProjectsTest, TheLoadersMessagesAreListedInGerman) {
  const std::string folder = scratch_.path();
  // Writing this file also creates the folder leer. Two cases use it: one opens the folder, which
  // holds no .vbp, the other opens the text file itself.
  scratch_.Write("leer/liesmich.txt", "");
  const struct {
    std::string input;
    QString listed;  // {} for the input
  } cases[] = {
      {scratch_.Write("kein.vbp", "foo\r\n"),
       "Fehler: {}: kein Visual Basic-Projekt (keine Komponentenzeile und keine Type=-Zeile)"},
      {folder + "/leer", "Fehler: {}: keine .vbp-Datei in diesem Ordner"},
      {folder + "/leer/liesmich.txt", "Fehler: {}: weder eine .vbp- noch eine .vbg-Datei noch ein Ordner"},
      {scratch_.Write("g.vbg", "VBGROUP 5.0\r\nStartupProject=fehlt.vbp\r\n"),
       "Fehler: {}:2: Projekt nicht gefunden: fehlt.vbp"},
      {scratch_.Write("z.vbp", "Type=Exe\r\nModule=Leer;\r\n"),
       "Warnung: {}:2: die Komponentenzeile nennt keine Datei"},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that the comparison below covers exactly the messages of one input
    // and a second, unexpected one would fail it.
    host_->Messages().clear();
    host_->OpenProjects({c.input});
    QString listed = c.listed;
    // The loader names the input as it was passed, so its full path takes the place of {}; a line
    // number such as :2 follows it directly.
    listed.replace("{}", QString::fromStdString(c.input));
    EXPECT_EQ(Messages(), QStringList{listed}) << c.input;
  }
  // A reason of the system, or a text the table does not know, stays as written.
  EXPECT_EQ(GermanLoadText("cannot read a.bas: Permission denied"),
            "a.bas ist nicht lesbar: Permission denied");
  // An unknown text comes back unchanged, so a new message of the loader still reaches the user,
  // only untranslated.
  EXPECT_EQ(GermanLoadText("something new"), "something new");
}

}  // namespace
}  // namespace qorvex::qt::testing
