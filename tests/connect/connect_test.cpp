// Connect as the environment drives it, through the headless host: the tool
// window and its visibility setting, the "View" menu entry, disconnection,
// and connections that end early.
#include "connect/connect.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "connect/class_registration.h"
#include "platform/headless/headless_host.h"
#include "platform/settings/settings_store.h"
#include "source/product.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/support/test_files.h"

namespace qorvex {
namespace {

using headless::HeadlessCommandBar;
using headless::HeadlessHost;
using headless::HeadlessHostOptions;
using headless::ToolWindow;

// Everything an environment session holds: the host, the object model with
// one project, the settings and the add-in.
struct Session {
  // Without a `store` the session uses its own in-memory settings. The host receives the registry
  // while it is still empty, which is enough because classes are looked up when a window is
  // opened. Tests may therefore also change the registry after construction.
  explicit Session(HeadlessHostOptions options = {}, SettingsStore* store = nullptr)
      : host(std::make_shared<HeadlessHost>(registry, options)),
        connect(runtime, store != nullptr ? *store : settings) {
    runtime.messages = &messages;
    RegisterClasses(registry, runtime, store != nullptr ? *store : settings);
    vbe->SetHost(host);
    auto project = std::make_shared<VBProject>(u"Projekt1");
    project->VBComponents().Add(
        std::make_shared<VBComponent>(u"Modul1", kStdModule, CodeModuleContent{}));
    vbe->VBProjects().Add(project);
  }
  // Closes what a test leaves open, as several end without Disconnect. The destructor body runs
  // before the members are destroyed, so the host and the add-in are still whole at this point.
  ~Session() { host->Windows()->CloseAll(); }

  void ConnectAddIn(int32_t mode) {
    connect.IDTExtensibility_OnConnection(vbe, mode, addin, custom);
  }
  void StartupComplete() { connect.IDTExtensibility_OnStartupComplete(custom); }
  void Disconnect() { connect.IDTExtensibility_OnDisconnection(kRemoveUserClosed, custom); }

  // The one open tool window, or null.
  std::shared_ptr<ToolWindow> Window() const {
    const auto open = host->Windows()->OpenToolWindows();
    // More than one window is reported as a failure, but the test goes on with the first.
    EXPECT_LE(open.size(), 1u);
    return open.empty() ? nullptr : open.front();
  }
  std::shared_ptr<HeadlessCommandBar> View() const { return host->CommandBars()->Bar(u"View"); }
  // The "View" bar's last control, where the menu entry belongs.
  headless::HeadlessCommandBarControl& LastViewControl() const {
    auto& bar = *View();
    // Items count from 1, so Count() is the index of the last one. The cast to a reference throws
    // if the control is of another type.
    return dynamic_cast<headless::HeadlessCommandBarControl&>(*bar.Item(bar.Count()));
  }
  // Store and Stored use the in-memory settings even when the session was given another store, so
  // they show nothing of what the add-in writes to that one.
  void Store(const std::u16string& value) {
    settings.SaveSetting(u"QorvexAddIn", u"Settings", u"DisplayOnConnect", value);
  }
  std::optional<std::u16string> Stored() const {
    return settings.Stored(u"QorvexAddIn", u"Settings", u"DisplayOnConnect");
  }

  // The order of the members matters: the host is built from the registry, and connect from the
  // runtime and the settings, so these must be declared first. Destruction runs the other way
  // round, and connect goes before the things it was given.
  UiRuntime runtime;
  RecordingMessageBox messages;
  ClassRegistry registry;
  std::shared_ptr<HeadlessHost> host;
  std::shared_ptr<VBE> vbe = std::make_shared<VBE>();
  settings::MemorySettingsStore settings;
  headless::HeadlessAddIn addin{kConnectProgId};
  std::vector<std::any> custom;
  Connect connect;
};

TEST(ConnectTest, ConnectionCreatesTheWindowAndTheMenuEntry) {
  Session s;
  // A control already on the bar makes the position of the new entry visible: it has to come
  // second.
  s.View()->Add(kControlButton)->SetCaption(u"Projekt-Explorer");
  s.ConnectAddIn(kConnectAfterStartup);
  EXPECT_TRUE(s.messages.messages.empty());

  const std::shared_ptr<ToolWindow> window = s.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ProgId(), u"QorvexAddIn.QorvexDoc");
  EXPECT_EQ(window->Caption(), u"pentavio Qorvex");
  EXPECT_EQ(window->PositionKey(), u"{BB72B022-0A66-4088-9E5D-7B83D7BBE458}");
  EXPECT_EQ(s.connect.ToolWindow, window);
  // The window's document, initialised with the environment and Connect.
  EXPECT_EQ(s.connect.DocInstance, window->Document());
  EXPECT_EQ(s.connect.DocInstance->ConnectInst, &s.connect);
  EXPECT_EQ(s.connect.DocInstance->VBInst, s.vbe);
  EXPECT_EQ(s.connect.DocInstance->ComboProjekt.Entries(),
            std::vector<std::u16string>{u"Projekt1"});
  EXPECT_FALSE(s.connect.DocInstance->ListViewResult(1).Enabled());

  // The menu entry, behind what the bar held, with its click source bound.
  EXPECT_EQ(s.View()->Captions(),
            (std::vector<std::u16string>{u"Projekt-Explorer", u"pentavio Qorvex"}));
  EXPECT_EQ(s.LastViewControl().Type(), kControlButton);
  // Compares addresses, so the entry Connect keeps must be the control on the bar itself and not
  // an equal one.
  EXPECT_EQ(s.connect.MenuEntry.get(), &s.LastViewControl());
  EXPECT_EQ(s.connect.MenuHandler(), s.LastViewControl().ClickEvents());
}

// Two conditions must hold for the window to show. The stored value has to be missing or exactly
// "1", and the start-up of the environment has to be over. With kConnectAfterStartup the second
// holds already at connection; with the other two modes the window stays hidden until
// StartupComplete.
TEST(ConnectTest, TheSettingAndTheModeDecideWhenTheWindowShows) {
  const struct {
    const char* name;
    std::optional<std::u16string> stored;
    int32_t mode;
    bool after_connection;
    bool after_startup;
  } cases[] = {
      {"first connection while running", std::nullopt, kConnectAfterStartup, true, true},
      {"visible last time", u"1", kConnectAfterStartup, true, true},
      {"hidden last time", u"0", kConnectAfterStartup, false, false},
      {"only exactly 1 shows it", u"yes", kConnectAfterStartup, false, false},
      {"only exactly 1 shows it, not 1 with blanks", u" 1", kConnectAfterStartup, false, false},
      {"loaded at start-up, visible last time", u"1", kConnectStartup, false, true},
      {"loaded at start-up, first time", std::nullopt, kConnectStartup, false, true},
      {"loaded at start-up, hidden last time", u"0", kConnectStartup, false, false},
      {"loaded from the command line", u"1", kConnectCommandLine, false, true},
  };
  for (const auto& c : cases) {
    Session s;
    if (c.stored) s.Store(*c.stored);
    s.ConnectAddIn(c.mode);
    // The window exists in every case, even when it is to stay hidden; the setting governs only
    // its visibility.
    ASSERT_NE(s.Window(), nullptr) << c.name;
    EXPECT_EQ(s.Window()->Visible(), c.after_connection) << c.name;
    // Called in every mode. After kConnectAfterStartup it must change nothing, which is why both
    // expected values are equal in those rows.
    s.StartupComplete();
    EXPECT_EQ(s.Window()->Visible(), c.after_startup) << c.name;
    // Showing the window at connection or start-up must not take the focus; that is left to the
    // menu entry.
    EXPECT_FALSE(s.Window()->HasFocus()) << c.name;
  }
}

TEST(ConnectTest, TheMenuEntryShowsAndFocusesTheWindow) {
  Session s;
  // Starts hidden, so that the first click has to do both, show the window and focus it.
  s.Store(u"0");
  s.ConnectAddIn(kConnectAfterStartup);
  ASSERT_FALSE(s.Window()->Visible());
  s.LastViewControl().Click();
  EXPECT_TRUE(s.Window()->Visible());
  EXPECT_TRUE(s.Window()->HasFocus());
  // Hidden by the user, then already visible but without the focus.
  s.Window()->SetVisible(false);
  s.LastViewControl().Click();
  EXPECT_TRUE(s.Window()->HasFocus());
  // A fresh session, since the window above already had the focus. Here it is visible from the
  // connection on and lacks only the focus.
  Session already_visible;
  already_visible.ConnectAddIn(kConnectAfterStartup);
  ASSERT_TRUE(already_visible.Window()->Visible());
  already_visible.LastViewControl().Click();
  EXPECT_TRUE(already_visible.Window()->HasFocus());
}

TEST(ConnectTest, DisconnectionStoresTheVisibilityAndTakesEverythingDown) {
  for (const bool visible : {true, false}) {
    Session s;
    s.View()->Add(kControlButton)->SetCaption(u"Projekt-Explorer");
    s.ConnectAddIn(kConnectAfterStartup);
    // Holding the window keeps the object alive after the disconnection, so that Closed() can
    // still be asked.
    const std::shared_ptr<ToolWindow> window = s.Window();
    window->SetVisible(visible);
    // A weak pointer, because a shared one would itself keep the document alive and expired()
    // could never become true.
    const std::weak_ptr<UserDocument> document = window->Document();
    s.Disconnect();
    EXPECT_EQ(s.Stored(), visible ? u"1" : u"0");
    // Only the add-in's own entry may go; the control that was there before stays.
    EXPECT_EQ(s.View()->Captions(), std::vector<std::u16string>{u"Projekt-Explorer"});
    EXPECT_TRUE(window->Closed());
    EXPECT_TRUE(document.expired());  // released by Connect and by the closed window
    EXPECT_EQ(s.connect.ToolWindow, nullptr);
    EXPECT_EQ(s.connect.MenuEntry, nullptr);
  }
}

TEST(ConnectTest, ReconnectingOpensTheWindowAsItWasLeft) {
  Session s;
  s.ConnectAddIn(kConnectAfterStartup);
  s.Window()->SetVisible(false);
  // Writes "0" to the settings of the session, which the next connection reads back. No value was
  // stored by hand in this test.
  s.Disconnect();
  s.ConnectAddIn(kConnectAfterStartup);
  ASSERT_NE(s.Window(), nullptr);
  EXPECT_FALSE(s.Window()->Visible());
  EXPECT_EQ(s.View()->Captions(), std::vector<std::u16string>{u"pentavio Qorvex"});
  s.LastViewControl().Click();  // the new entry is bound, the old one gone
  EXPECT_TRUE(s.Window()->HasFocus());
  s.Disconnect();
  // The click made the window visible again, so the stored value turns from "0" to "1".
  EXPECT_EQ(s.Stored(), u"1");
  s.ConnectAddIn(kConnectAfterStartup);
  EXPECT_TRUE(s.Window()->Visible());
  // One entry after three connections: the project list is filled anew each time and does not
  // grow.
  EXPECT_EQ(s.connect.DocInstance->ComboProjekt.Entries(),
            std::vector<std::u16string>{u"Projekt1"});
  EXPECT_TRUE(s.messages.messages.empty());
}

TEST(ConnectTest, WithoutAViewBarTheWindowStaysWithoutAMenuEntry) {
  Session s(HeadlessHostOptions{.view_bar = false});
  s.ConnectAddIn(kConnectAfterStartup);
  // Exactly one message: the missing bar is reported, and the connection still goes on to a
  // visible window.
  ASSERT_EQ(s.messages.messages.size(), 1u);
  EXPECT_EQ(s.messages.messages[0].text, u"AddToAddInCommandBar error");
  EXPECT_EQ(s.messages.messages[0].style, kVbOkOnly);
  EXPECT_EQ(s.messages.messages[0].title, u"QorvexAddIn");
  ASSERT_NE(s.Window(), nullptr);
  EXPECT_TRUE(s.Window()->Visible());
  EXPECT_EQ(s.connect.MenuEntry, nullptr);
  // Disconnection skips the missing entry and does the rest.
  s.Disconnect();
  EXPECT_EQ(s.Stored(), u"1");
  EXPECT_EQ(s.Window(), nullptr);
}

// A foreign document class under Qorvex's identifier.
class OtherDocument : public UserDocument {};

// The two cases fail at different points. Without a registered class no window comes about. With a
// foreign class the window is open before its document turns out to have the wrong type, so
// ToolWindow is set while DocInstance stays null. Later calls must cope with both states.
TEST(ConnectTest, AFailedConnectionIsShownAndLaterCallsSkipWhatIsMissing) {
  const struct {
    const char* name;
    bool register_other_document;
    std::u16string message;
    bool window_left;
  } cases[] = {
      {"document class not registered", false, u"class not registered", false},
      {"document of another class", true, u"type mismatch", true},
  };
  for (const auto& c : cases) {
    Session s;
    // Replaces the contents of the registry the host was built with, which removes every class
    // registered by the session.
    s.registry = ClassRegistry();
    if (c.register_other_document) {
      s.registry.RegisterDocument(kToolWindowProgId,
                                  [] { return std::make_shared<OtherDocument>(); });
    }
    s.Store(u"1");
    s.ConnectAddIn(kConnectAfterStartup);
    ASSERT_EQ(s.messages.messages.size(), 1u) << c.name;
    EXPECT_EQ(s.messages.messages[0].text, c.message) << c.name;
    EXPECT_EQ(s.messages.messages[0].style, kVbOkOnly) << c.name;
    EXPECT_EQ(s.messages.messages[0].title, u"QorvexAddIn") << c.name;
    EXPECT_EQ(s.connect.ToolWindow != nullptr, c.window_left) << c.name;
    EXPECT_EQ(s.connect.DocInstance, nullptr) << c.name;
    // The connection ended before the menu entry was added, so the bar is still empty.
    EXPECT_EQ(s.View()->Count(), 0) << c.name;

    VbBool handled = kVbFalse, cancel = kVbFalse;
    s.StartupComplete();
    // Calls the handler directly with a control of the test's own, because no menu entry exists
    // that could be clicked.
    s.connect.MenuHandler_Click(*s.View()->Add(kControlButton), handled, cancel);
    if (c.window_left) {
      EXPECT_TRUE(s.Window()->Visible()) << c.name;
    }
    // A marker no disconnection would write. It survives when there is no window whose visibility
    // could be stored, and is replaced by "1" when the window is there.
    s.Store(u"untouched");
    EXPECT_NO_THROW(s.Disconnect()) << c.name;
    EXPECT_EQ(s.Stored(), c.window_left ? u"1" : u"untouched") << c.name;
    EXPECT_EQ(s.Window(), nullptr) << c.name;
    // Still only the message of the failed connection; the later calls add none.
    EXPECT_EQ(s.messages.messages.size(), 1u) << c.name;
  }
}

TEST(ConnectTest, AFailedSettingsWriteFailsTheDisconnectionButTakesEverythingDown) {
  testing::ScratchDir dir;
  // A directory in the place of the settings file makes the write fail whatever the access rights
  // are.
  std::filesystem::create_directory(dir.path() + "/QorvexAddIn.ini");
  // Declared before the session, which keeps a reference to it, so that it is destroyed after the
  // session.
  settings::IniSettingsStore store(dir.path());
  Session s({}, &store);
  s.ConnectAddIn(kConnectAfterStartup);
  const std::shared_ptr<ToolWindow> window = s.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Visible());
  try {
    s.Disconnect();
    // Without this line a disconnection that throws nothing would pass unnoticed, as the only
    // check of the error is in the handler.
    ADD_FAILURE() << "the disconnection did not fail";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + dir.path() + "/QorvexAddIn.ini: is a directory");
  }
  // The error must not cut the disconnection short: the menu entry, the window and both references
  // are gone although the write failed.
  EXPECT_EQ(s.View()->Count(), 0);
  EXPECT_TRUE(window->Closed());
  EXPECT_EQ(s.connect.DocInstance, nullptr);
  EXPECT_EQ(s.connect.ToolWindow, nullptr);
}

}  // namespace
}  // namespace qorvex
