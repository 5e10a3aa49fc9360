// The headless host holds to the rules a desktop host has: a hidden or
// closed window takes no focus, a deleted control takes no click, and a
// click reaches only the connections that still live.
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

namespace qorvex::headless {
namespace {

class Document : public UserDocument {};

TEST(HeadlessHostTest, ToolWindowsKeepTheirStateUntilClosed) {
  ClassRegistry registry;
  registry.RegisterDocument(u"Doc", [] { return std::make_shared<Document>(); });
  HeadlessHost host(registry);
  HeadlessAddIn addin(u"AddIn.Connect");
  std::shared_ptr<UserDocument> document;
  // The call makes the document through the factory registered as "Doc" and hands it back in the
  // last argument.
  std::shared_ptr<Window> window =
      host.Windows()->CreateToolWindow(addin, u"Doc", u"Caption", u"{key}", document);
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(window->Visible());
  EXPECT_THROW(window->SetFocus(), HostError);
  window->SetVisible(true);
  window->SetFocus();
  EXPECT_EQ(host.Windows()->Focused(), window.get());
  window->SetVisible(false);
  EXPECT_EQ(host.Windows()->Focused(), nullptr);

  // The weak pointer watches the document without keeping it alive. Once the test gives up its own
  // pointer, the document can live on only through an owner in the host, so its expiry after Close
  // shows that this owner let go.
  const std::weak_ptr<UserDocument> held = document;
  document.reset();
  EXPECT_FALSE(held.expired());  // the environment owns it while the window is open
  window->Close();
  EXPECT_TRUE(held.expired());
  EXPECT_THROW(window->Visible(), HostError);
  EXPECT_TRUE(host.Windows()->OpenToolWindows().empty());
  // No factory was registered under "Other", so no window can be made.
  EXPECT_THROW(host.Windows()->CreateToolWindow(addin, u"Other", u"", u"", document), HostError);
}

TEST(HeadlessHostTest, CommandBarControlsAndTheirClicks) {
  ClassRegistry registry;
  HeadlessHost host(registry);
  EXPECT_EQ(HeadlessHost(registry, {.view_bar = false}).CommandBars()->Item(u"View"), nullptr);
  std::shared_ptr<CommandBar> view = host.CommandBars()->Item(u"View");
  ASSERT_NE(view, nullptr);
  std::shared_ptr<CommandBarControl> first = view->Controls().Add(kControlButton);
  std::shared_ptr<CommandBarControl> second = view->Controls().Add(kControlButton);
  second->SetCaption(u"Second");

  std::shared_ptr<CommandBarEvents> events = host.Events()->CommandBarEvents(*second);
  // Asking again for the same control gives the same events object, not a second one.
  EXPECT_EQ(events, host.Events()->CommandBarEvents(*second));
  int clicks = 0;
  CommandBarEvents::Connection connection =
      events->ConnectClick([&](CommandBarControl& c, VbBool&, VbBool&) {
        EXPECT_EQ(&c, second.get());
        ++clicks;
      });
  // Casting to a reference throws std::bad_cast if the host made another kind of control.
  auto& button = dynamic_cast<HeadlessCommandBarControl&>(*second);
  button.Click();
  EXPECT_EQ(clicks, 1);

  // Positions count from 1 and close up: with the first control gone, the second moves from
  // position 2 to 1.
  first->Delete();
  EXPECT_EQ(view->Controls().Count(), 1);
  EXPECT_EQ(view->Controls().Item(1), second);
  EXPECT_THROW(first->Delete(), HostError);
  // The control still accepts the click, but the handler no longer runs, so the count stays at 1.
  connection.Disconnect();
  button.Click();
  EXPECT_EQ(clicks, 1);
  // The test's shared pointer keeps the object alive after its deletion from the bar, so the click
  // below reaches a live object that refuses it.
  second->Delete();
  EXPECT_THROW(button.Click(), HostError);
  EXPECT_THROW(view->Controls().Item(1), HostError);
}

}  // namespace
}  // namespace qorvex::headless
