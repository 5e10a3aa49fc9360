// The desktop host's add-in manager over the user's vbaddin.ini, driven
// through its dialog: loading, unloading and loading at start-up each
// written into the file, which keeps everything else byte for byte; the
// add-ins loaded at start-up; values it does not know, add-ins it cannot
// create, and a list without Qorvex's entry; a failed write named in a
// message box.
#include <QTest>
#include <filesystem>

#include "platform/qt/qt_text.h"
#include "source/product.h"
#include "tests/platform/qt/ide_fixture.h"
#include "tests/platform/qt/message_box_answerer.h"

namespace qorvex::qt::testing {
namespace {

using qorvex::testing::ReadFile;

// A list as a user's may look: a comment, an add-in this host cannot
// create, Qorvex's entry with `value`, and another section.
std::string ListWith(const std::string& value) {
  return "; add-ins of the desktop host\r\n"
         "[Add-Ins32]\r\n"
         "Fremd.Connect=3\r\n"
         "QorvexAddIn.Connect=" +
         value +
         "\r\n"
         "\r\n"
         "[Andere]\r\n"
         "Schluessel=Wert\r\n";
}

class AddInManagerTest : public IdeTest {
 protected:
  void WriteList(const std::string& text) const {
    std::filesystem::create_directories(SettingsFolder());
    scratch_.Write("config/qorvex/vbaddin.ini", text);
  }
  std::string List() const { return ReadFile(AddInListFile()); }

  // The dialog's rows: identifier, name and state, joined by " | ".
  static QStringList Rows(const AddInManagerDialog& manager) {
    return RowTexts(*manager.List().model(), " | ");
  }
  static QString Qorvex(const QString& state) {
    return "QorvexAddIn.Connect | pentavio Qorvex | " + state;
  }
};

TEST_F(AddInManagerTest, LoadingUnloadingAndLoadingAtStartUpAreWrittenKeepingTheRest) {
  WriteList(ListWith("0"));
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  EXPECT_FALSE(session->Connection().Connected());
  AddInManagerDialog& manager = OpenManager(*session, "Fremd.Connect");
  EXPECT_EQ(manager.windowTitle(), "Add-In-Manager");
  EXPECT_EQ(Rows(manager), QStringList({"Fremd.Connect |  | nicht verf\u00fcgbar", Qorvex("")}));
  // An add-in the host cannot create offers no choice.
  EXPECT_FALSE(manager.LoadedBox().isEnabled());
  EXPECT_FALSE(manager.StartupBox().isEnabled());

  SelectAddIn(manager, "QorvexAddIn.Connect");
  ASSERT_TRUE(manager.LoadedBox().isEnabled());
  EXPECT_FALSE(manager.LoadedBox().isChecked());
  EXPECT_FALSE(manager.StartupBox().isChecked());
  const struct {
    QCheckBox& box;
    bool connected;
    std::string value;
    QString state;
  } steps[] = {
      {manager.LoadedBox(), true, "1", "Geladen"},
      {manager.StartupBox(), true, "3", "Beim Start / Geladen"},
      {manager.LoadedBox(), false, "3", "Beim Start"},  // loads at start-up still
      {manager.StartupBox(), false, "0", ""},
      {manager.StartupBox(), false, "3", "Beim Start"},  // at the next start, not now
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.box.text().toStdString() + " to " + step.value);
    Click(step.box);
    EXPECT_EQ(session->Connection().Connected(), step.connected);
    // Loaded after start-up, its window shows at once.
    if (step.connected) {
      EXPECT_TRUE(Dock(*session).isVisible());
    }
    EXPECT_EQ(List(), ListWith(step.value));
    EXPECT_EQ(Rows(manager).last(), Qorvex(step.state));
    EXPECT_EQ(manager.LoadedBox().isChecked(), step.connected);
  }
}

TEST_F(AddInManagerTest, StartUpLoadsWhatLoadsAtStartUpAndKeepsValuesItDoesNotKnow) {
  const struct {
    std::string value;
    bool connected;
  } cases[] = {{"3", true}, {"0", false}, {"1", false}, {"2", false}, {"x", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("value '" + c.value + "'");
    WriteList(ListWith(c.value));
    std::unique_ptr<IdeSession> session = Start({ExampleProject()});
    EXPECT_EQ(session->Connection().Connected(), c.connected);
    AddInManagerDialog& manager = OpenManager(*session);
    EXPECT_EQ(manager.LoadedBox().isChecked(), c.connected);
    EXPECT_EQ(manager.StartupBox().isChecked(), c.connected);
    manager.accept();
    session->Window().close();
    session->Quit();
    // Nothing was changed, so nothing was written: a "1" that no host
    // loaded, too, stays.
    EXPECT_EQ(List(), ListWith(c.value));
  }
}

TEST_F(AddInManagerTest, AnUnknownValueStaysUntilTheUserChangesItAndQuittingUnloads) {
  WriteList(ListWith("x"));
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  Click(OpenManager(*session).LoadedBox());
  EXPECT_TRUE(session->Connection().Connected());
  EXPECT_EQ(List(), ListWith("1"));
  // "1" says loaded now: once the host has quit it is no longer.
  session->Quit();
  EXPECT_FALSE(session->Connection().Connected());
  EXPECT_EQ(List(), ListWith("0"));
}

TEST_F(AddInManagerTest, WithoutAnEntryQorvexLoadsAtStartUpUntilTheUserChooses) {
  // No file at all: as after `make ide` on a fresh machine.
  {
    std::unique_ptr<IdeSession> session = Start({ExampleProject()});
    EXPECT_TRUE(session->Connection().Connected());
    EXPECT_EQ(Rows(OpenManager(*session)), QStringList{Qorvex("Beim Start / Geladen")});
  }
  EXPECT_FALSE(std::filesystem::exists(AddInListFile()));

  const std::string without = "; add-ins\n[Add-Ins32]\nFremd.Connect=0\n\n[Andere]\nA=1\n";
  WriteList(without);
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  EXPECT_TRUE(session->Connection().Connected());
  AddInManagerDialog& manager = OpenManager(*session);
  EXPECT_EQ(Rows(manager), QStringList({"Fremd.Connect |  | nicht verf\u00fcgbar",
                                        Qorvex("Beim Start / Geladen")}));
  Click(manager.StartupBox());
  EXPECT_EQ(List(),
            "; add-ins\n[Add-Ins32]\nFremd.Connect=0\nQorvexAddIn.Connect=1\n\n[Andere]\nA=1\n");
  EXPECT_EQ(Rows(manager).last(), Qorvex("Geladen"));
}

TEST_F(AddInManagerTest, AListThatCannotBeReadOrWrittenIsNamedAndNeverFailsTheStart) {
  // A folder where the list belongs.
  std::filesystem::create_directories(AddInListFile());
  const QString file = QString::fromStdString(AddInListFile());
  MessageBoxAnswerer answerer;  // also for the failure as the session quits
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  ASSERT_EQ(answerer.Answered().size(), 1u);
  EXPECT_TRUE(answerer.Answered()[0].text.startsWith(
      "Die Add-In-Liste konnte nicht gelesen werden.\ncannot read " + file + ": "))
      << answerer.Answered()[0].text.toStdString();
  // As without an entry.
  EXPECT_TRUE(session->Connection().Connected());

  AddInManagerDialog& manager = OpenManager(*session);
  Click(manager.StartupBox());
  ASSERT_EQ(answerer.Answered().size(), 2u);
  const MessageBoxAnswerer::Box& box = answerer.Answered()[1];
  EXPECT_EQ(box.title, "Add-In-Manager");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.text.startsWith(
      "Die Add-In-Liste konnte nicht gespeichert werden.\ncannot write " + file + ": "))
      << box.text.toStdString();
  EXPECT_TRUE(box.text.contains("directory", Qt::CaseInsensitive)) << box.text.toStdString();
  EXPECT_TRUE(manager.StartupBox().isChecked());
  EXPECT_EQ(Rows(manager), QStringList{Qorvex("Beim Start / Geladen")});
  EXPECT_TRUE(std::filesystem::is_directory(AddInListFile()));
}

}  // namespace
}  // namespace qorvex::qt::testing
