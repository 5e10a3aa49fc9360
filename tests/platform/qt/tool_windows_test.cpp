// Tool windows: CreateToolWindow makes a hidden dock hosting a new document
// of the class and the view the factory makes of it; the dock's place and
// size under its position key last from one host to the next.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "platform/qt/host_settings.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

constexpr char16_t kDocClass[] = u"QorvexAddIn.QorvexDoc";
// The key doubles as the dock's objectName, which is the name Qt files a dock under when it saves
// a window layout.
constexpr char16_t kKey[] = u"{6E1A0D52-5C47-4B8E-9E0B-2F3A7C1D9B04}";
constexpr char16_t kOtherKey[] = u"{0B9C3E21-7A44-4D0F-8C61-5E2B9A7F3D18}";

// A type of its own, so that a dynamic_cast can show that the document came from the factory
// registered for kDocClass.
struct TestDocument : UserDocument {};

struct TestAddIn : AddIn {
  std::u16string ProgId() const override { return u"QorvexAddIn.Connect"; }
};

// The tests build their own hosts through MakeToolHost, open windows in them with Create, and look
// up the label behind each document in views_.
class ToolWindowsTest : public HostTest {
 protected:
  // A host whose document views are labels that name their document.
  std::unique_ptr<HostWindow> MakeToolHost() {
    // The lambda keeps a pointer to the fixture, so a host made here must not make views once the
    // fixture is gone. The tests hold their hosts in locals, which end first.
    auto host = MakeHost([this](UserDocument& document, QWidget* parent) {
      auto* view = new QLabel(parent);
      // A QLabel takes no focus by default; without this policy SetFocus could not land on the
      // view.
      view->setFocusPolicy(Qt::StrongFocus);
      views_[&document] = view;
      return view;
    });
    host->Classes().RegisterDocument(kDocClass, [] { return std::make_shared<TestDocument>(); });
    return host;
  }
  // Passes the new document back through the reference and returns the window. The caller then
  // shares ownership of the document, which matters to a test that checks when it is released.
  std::shared_ptr<qorvex::Window> Create(HostWindow& host, const std::u16string& key,
                                         std::shared_ptr<UserDocument>& document) {
    return host.Environment()->Windows().CreateToolWindow(addin_, kDocClass, u"pentavio Qorvex",
                                                          key, document);
  }

  // A shown host with the tool windows of both keys.
  struct TwoToolWindows {
    // The host is declared first and so destroyed last, after the windows and documents that came
    // from it. The two dock pointers own nothing and are valid only while the host lives.
    std::unique_ptr<HostWindow> host;
    std::shared_ptr<UserDocument> documents[2];
    std::shared_ptr<qorvex::Window> docked, floating;
    QDockWidget* docked_dock = nullptr;
    QDockWidget* floating_dock = nullptr;
  };
  // Both windows are still hidden on return. The names docked and floating say only what the
  // layout test does with them, or expects of them, afterwards.
  TwoToolWindows ShowTwoToolWindows() {
    TwoToolWindows two;
    two.host = MakeToolHost();
    two.host->show();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(two.host.get()));
    two.docked = Create(*two.host, kKey, two.documents[0]);
    two.floating = Create(*two.host, kOtherKey, two.documents[1]);
    two.docked_dock = two.host->ToolWindows().DockOf(kKey);
    two.floating_dock = two.host->ToolWindows().DockOf(kOtherKey);
    return two;
  }

  TestAddIn addin_;
  // The QPointer turns null when Qt deletes the label, so a test can see that the view is gone
  // without touching freed memory.
  std::map<UserDocument*, QPointer<QLabel>> views_;
};

TEST_F(ToolWindowsTest, CreateToolWindowMakesAHiddenDockHostingTheDocumentsView) {
  std::unique_ptr<HostWindow> host = MakeToolHost();
  // A dock's isVisible is true only when its host is shown too, so the host comes up before any
  // visibility is checked.
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  std::shared_ptr<UserDocument> document;
  const std::shared_ptr<qorvex::Window> window = Create(*host, kKey, document);
  ASSERT_NE(document, nullptr);
  EXPECT_NE(dynamic_cast<TestDocument*>(document.get()), nullptr);
  QDockWidget* dock = host->ToolWindows().DockOf(kKey);
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->windowTitle(), "pentavio Qorvex");
  EXPECT_EQ(dock->objectName(), QString::fromUtf16(kKey));
  EXPECT_TRUE(dock->isHidden());
  EXPECT_FALSE(window->Visible());
  ASSERT_TRUE(views_[document.get()]);
  EXPECT_EQ(dock->widget(), views_[document.get()]);

  window->SetVisible(true);
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(dock->isVisible());
  // QApplication::focusWidget is null while no window of the application is active. The focus is
  // therefore asked for first, and checked only once the host has become active.
  window->SetFocus();
  host->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
  EXPECT_EQ(QApplication::focusWidget(), views_[document.get()]);
  window->SetVisible(false);
  EXPECT_FALSE(window->Visible());

  // Closing deletes the view, then lets go of the document.
  const std::weak_ptr<UserDocument> held = document;
  // Taken before the reset below, since the document's address is the key to views_.
  QPointer<QLabel> view = views_[document.get()];
  document.reset();
  EXPECT_FALSE(held.expired());  // the environment still holds it
  window->Close();
  EXPECT_TRUE(view.isNull());
  EXPECT_TRUE(held.expired());
  // The test still owns the window object after Close: asking for its visibility keeps working,
  // while showing it again is an error.
  EXPECT_FALSE(window->Visible());
  EXPECT_THROW(window->SetVisible(true), HostError);
}

TEST_F(ToolWindowsTest, WhatCannotBeCreatedIsAnError) {
  std::unique_ptr<HostWindow> host = MakeToolHost();
  std::shared_ptr<UserDocument> document;
  EXPECT_THROW(host->Environment()->Windows().CreateToolWindow(addin_, u"QorvexAddIn.Unbekannt",
                                                               u"x", kKey, document),
               HostError);
  // A failed creation leaves nothing behind: neither a document for the caller nor a dock under
  // the key.
  EXPECT_EQ(document, nullptr);
  EXPECT_EQ(host->ToolWindows().DockOf(kKey), nullptr);

  const std::shared_ptr<qorvex::Window> window = Create(*host, kKey, document);
  std::shared_ptr<UserDocument> second;
  EXPECT_THROW(Create(*host, kKey, second), HostError);  // the key's window is open
  window->Close();
  // The dock outlives Close. Its pointer is compared after the second Create, which must take over
  // this dock instead of adding another under the same key.
  QDockWidget* dock = host->ToolWindows().DockOf(kKey);
  EXPECT_NE(Create(*host, kKey, second), nullptr);
  EXPECT_EQ(host->ToolWindows().DockOf(kKey), dock);  // the same place again
}

TEST_F(ToolWindowsTest, EachPositionKeysPlaceAndSizeLastFromOneHostToTheNext) {
  {
    // The inner block closes and destroys the first host before the second is built, so the second
    // has docks of its own and must get their places from what was stored.
    TwoToolWindows first = ShowTwoToolWindows();
    HostWindow& host = *first.host;
    host.addDockWidget(Qt::LeftDockWidgetArea, first.docked_dock);
    first.docked->SetVisible(true);
    // Resizing comes after SetVisible because the main window's layout gives room only to docks
    // that are shown.
    host.resizeDocks({first.docked_dock}, {333}, Qt::Horizontal);
    first.floating_dock->setFloating(true);
    first.floating->SetVisible(true);
    first.floating_dock->setGeometry(150, 120, 420, 260);
    // Runs the event loop for a moment so that the pending layout and window changes take effect
    // before they are measured.
    QTest::qWait(50);
    // Fatal, because the width check on the second host means nothing if the first never reached
    // 333.
    ASSERT_EQ(first.docked_dock->width(), 333);
    first.floating->SetVisible(false);  // kept hidden: its place still counts
    host.close();
  }
  TwoToolWindows second = ShowTwoToolWindows();
  EXPECT_FALSE(second.docked->Visible());  // hidden on creation, wherever it was
  EXPECT_FALSE(second.floating->Visible());
  // Area and floating state are checked while both docks are still hidden, so they must be
  // restored on creation and not on first showing.
  EXPECT_EQ(second.host->dockWidgetArea(second.docked_dock), Qt::LeftDockWidgetArea);
  EXPECT_FALSE(second.docked_dock->isFloating());
  EXPECT_TRUE(second.floating_dock->isFloating());
  second.docked->SetVisible(true);
  second.floating->SetVisible(true);
  QTest::qWait(50);
  EXPECT_EQ(second.docked_dock->width(), 333);
  // Only the size is compared, as a window manager may move a floating window from the position it
  // asked for.
  EXPECT_EQ(second.floating_dock->geometry().size(), QSize(420, 260));
}

// A start without the tool window keeps its place for the next start that
// has it: the window comes back where it was, not as a scrap of its dock
// over the menu bar.
TEST_F(ToolWindowsTest, AStartWithoutTheToolWindowKeepsItsPlace) {
  {
    TwoToolWindows first = ShowTwoToolWindows();
    first.host->addDockWidget(Qt::LeftDockWidgetArea, first.docked_dock);
    first.docked->SetVisible(true);
    first.host->resizeDocks({first.docked_dock}, {333}, Qt::Horizontal);
    QTest::qWait(50);
    first.host->close();
  }
  {
    // Its dock is there, empty and hidden, in the place the layout keeps.
    std::unique_ptr<HostWindow> without = MakeToolHost();
    without->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(without.get()));
    QDockWidget* kept = without->ToolWindows().DockOf(kKey);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isHidden());
    EXPECT_EQ(without->dockWidgetArea(kept), Qt::LeftDockWidgetArea);
    without->close();
  }
  TwoToolWindows third = ShowTwoToolWindows();
  third.docked->SetVisible(true);
  QTest::qWait(50);
  EXPECT_FALSE(third.docked_dock->isFloating());
  EXPECT_EQ(third.host->dockWidgetArea(third.docked_dock), Qt::LeftDockWidgetArea);
  EXPECT_EQ(third.docked_dock->width(), 333);
}

TEST_F(ToolWindowsTest, TheLayoutIsKeptInTheUsersConfigurationFolder) {
  host_->close();
  EXPECT_TRUE(
      QFileInfo::exists(QString::fromStdString(scratch_.path()) + "/config/qorvex/qorvex-ide.ini"));
  {
    // Each ConfigHome has a block of its own, so the first one's life ends before the next begins.
    ConfigHome relative("relative/config");  // not absolute: ignored
    EXPECT_EQ(HostSettingsFile(), QDir::homePath() + "/.config/qorvex/qorvex-ide.ini");
  }
  {
    ConfigHome empty("");
    EXPECT_EQ(HostSettingsFile(), QDir::homePath() + "/.config/qorvex/qorvex-ide.ini");
  }
}

}  // namespace
}  // namespace qorvex::qt::testing
