// Qorvex connected in the desktop host as the environment connects it: at
// start-up its window shows as "DisplayOnConnect" says; the add-in manager
// unloads it (storing the window's visibility in the user's
// QorvexAddIn.ini) and loads it again after start-up; failures are shown in
// message boxes.
#include <QAbstractButton>
#include <QTest>
#include <filesystem>

#include "platform/qt/qt_text.h"
#include "source/product.h"
#include "tests/platform/qt/ide_fixture.h"
#include "tests/platform/qt/message_box_answerer.h"

namespace qorvex::qt::testing {
namespace {

using AddInConnectionTest = IdeTest;

const QString kProduct = ToQString(kProductTitle);

bool ViewMenuHasTheEntry(const IdeSession& session) {
  for (QAction* entry : session.Window().ViewMenu().actions()) {
    if (entry->text() == kProduct) return true;
  }
  return false;
}

TEST_F(AddInConnectionTest, AtStartUpTheListsShowTheProjectAndTheSettingDecidesTheWindow) {
  const struct {
    std::optional<std::string> stored;
    bool visible;
  } cases[] = {{std::nullopt, true}, {"1", true}, {"0", false}, {"yes", false}};
  for (const auto& c : cases) {
    const std::string name = c.stored.value_or("missing");
    std::filesystem::remove_all(SettingsFolder());
    if (c.stored) StoreDisplayOnConnect(*c.stored);
    std::unique_ptr<IdeSession> session = Start({ExampleProject()});
    EXPECT_EQ(Entries(ProjectList(*session)), QStringList{"Haushaltsbuch"}) << name;
    EXPECT_EQ(Entries(ModuleList(*session)),
              QStringList({"(alle Module)", "modGlobals", "modFormat", "modDatei", "clsKategorie",
                           "clsBuchung", "clsKonto", "frmMain", "frmBuchung"}))
        << name;
    EXPECT_EQ(ModuleList(*session).currentText(), "(alle Module)") << name;
    EXPECT_EQ(Dock(*session).isVisible(), c.visible) << name;
    EXPECT_EQ(Dock(*session).windowTitle(), kProduct) << name;
    EXPECT_TRUE(ViewMenuHasTheEntry(*session)) << name;
    EXPECT_TRUE(session->Connection().Connected()) << name;
    EXPECT_FALSE(Table(*session, 1).isEnabled()) << name;  // until a run
  }
}

TEST_F(AddInConnectionTest, TheManagerUnloadsAndLoadsQorvexAndTheVisibilityIsStored) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  ASSERT_TRUE(Dock(*session).isVisible());

  LoadQorvex(*session, false);  // visible when unloaded: "1"
  EXPECT_FALSE(session->Connection().Connected());
  EXPECT_EQ(DisplayOnConnect(), "1");
  EXPECT_FALSE(Dock(*session).isVisible());
  EXPECT_FALSE(ViewMenuHasTheEntry(*session));

  LoadQorvex(*session, true);  // loaded after start-up (mode 0): shown at once
  ASSERT_TRUE(session->Connection().Connected());
  EXPECT_TRUE(Dock(*session).isVisible());
  EXPECT_TRUE(ViewMenuHasTheEntry(*session));
  EXPECT_EQ(Entries(ProjectList(*session)), QStringList{"Haushaltsbuch"});

  // Closed by the user, then unloaded: "0"; loaded again, it stays hidden
  // until the View menu's entry brings it up.
  auto* close = Dock(*session).findChild<QAbstractButton*>("qt_dockwidget_closebutton");
  ASSERT_NE(close, nullptr);
  Click(*close);
  EXPECT_FALSE(Dock(*session).isVisible());
  LoadQorvex(*session, false);
  EXPECT_EQ(DisplayOnConnect(), "0");
  LoadQorvex(*session, true);
  EXPECT_FALSE(Dock(*session).isVisible());
  for (QAction* view_entry : session->Window().ViewMenu().actions()) {
    if (view_entry->text() == kProduct) view_entry->trigger();
  }
  EXPECT_TRUE(Dock(*session).isVisible());

  // Quitting unloads it too.
  session->Window().close();
  session->Quit();
  EXPECT_FALSE(session->Connection().Connected());
  EXPECT_EQ(DisplayOnConnect(), "1");
}

TEST_F(AddInConnectionTest, AFailedDisconnectionIsShownAndLeavesQorvexUnloaded) {
  // A folder where the settings file belongs: it cannot be written.
  std::filesystem::create_directories(SettingsFolder() + "/QorvexAddIn.ini");
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  MessageBoxAnswerer answerer;
  LoadQorvex(*session, false);
  ASSERT_EQ(answerer.Answered().size(), 1u);
  EXPECT_TRUE(answerer.Answered()[0].text.contains("QorvexAddIn.ini"))
      << answerer.Answered()[0].text.toStdString();
  EXPECT_FALSE(session->Connection().Connected());
  EXPECT_FALSE(Dock(*session).isVisible());
}

TEST_F(AddInConnectionTest, AHostWithoutAViewBarShowsTheMessageAndStillHasTheWindow) {
  MessageBoxAnswerer answerer;
  HostWindowOptions without_view_bar;
  without_view_bar.view_bar = false;
  std::unique_ptr<IdeSession> session = Start({ExampleProject()}, without_view_bar);
  ASSERT_EQ(answerer.Answered().size(), 1u);
  EXPECT_EQ(answerer.Answered()[0].text, "AddToAddInCommandBar error");
  EXPECT_EQ(answerer.Answered()[0].title, "QorvexAddIn");
  EXPECT_FALSE(ViewMenuHasTheEntry(*session));
  EXPECT_TRUE(Dock(*session).isVisible());
  EXPECT_EQ(Entries(ProjectList(*session)), QStringList{"Haushaltsbuch"});
  // Unloading skips the entry that was never made.
  EXPECT_TRUE(session->Connection().Disconnect(kRemoveUserClosed));
  EXPECT_EQ(DisplayOnConnect(), "1");
}

TEST_F(AddInConnectionTest, TheHostCreatesConnectThroughItsClassRegistration) {
  std::unique_ptr<IdeSession> session = Start({ExampleProject()});
  ASSERT_TRUE(session->Connection().Connected());
  // The manager knows Qorvex by its class's description.
  ASSERT_NE(session->Manager().Find("QorvexAddIn.Connect"), nullptr);
  EXPECT_EQ(session->Manager().Find("QorvexAddIn.Connect")->name, kProduct);

  ClassRegistry& classes = session->Window().Classes();
  std::vector<Connect*> made;
  classes.Register<Connect>(kConnectProgId, u"pentavio Qorvex", [&] {
    auto connect = std::make_shared<Connect>(session->Runtime().Runtime(), session->Settings());
    made.push_back(connect.get());
    return connect;
  });
  LoadQorvex(*session, false);
  LoadQorvex(*session, true);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(session->Connection().Instance(), made[0]);
  EXPECT_TRUE(Dock(*session).isVisible());

  // A class that cannot be created is the environment's message; nothing loads.
  classes.Register<Connect>(kConnectProgId, u"pentavio Qorvex",
                            []() -> std::shared_ptr<Connect> { throw HostError("Automation error"); });
  LoadQorvex(*session, false);
  MessageBoxAnswerer answerer;
  LoadQorvex(*session, true);
  ASSERT_EQ(answerer.Answered().size(), 1u);
  EXPECT_EQ(answerer.Answered()[0].text, "Automation error");
  EXPECT_FALSE(session->Connection().Connected());
}

}  // namespace
}  // namespace qorvex::qt::testing
