// The "View" command bar is the "Ansicht" menu: add-ins append buttons to
// it, caption and delete them, and receive their clicks through the
// environment's Events.
#include <QAction>

#include "platform/qt/qt_text.h"
#include "tests/platform/qt/host_fixture.h"

namespace qorvex::qt::testing {
namespace {

using CommandBarsTest = HostTest;

TEST_F(CommandBarsTest, ButtonsAreAppendedToTheViewMenuCaptionedAndDeleted) {
  VBE& vbe = *host_->Environment();
  EXPECT_EQ(vbe.CommandBars().Item(u"Ansicht"), nullptr);  // named, not captioned
  const std::shared_ptr<CommandBar> bar = vbe.CommandBars().Item(u"View");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Name(), u"View");
  QMenu& menu = host_->ViewMenu();
  // The menu's own entries are the bar's first controls.
  const int64_t own = bar->Controls().Count();
  // Item(1) below needs at least one entry of the menu's own.
  ASSERT_GT(own, 0);
  EXPECT_EQ(bar->Controls().Item(1)->Caption(), ToU16(menu.actions().front()->text()));

  const std::shared_ptr<CommandBarControl> first = bar->Controls().Add(kControlButton);
  first->SetCaption(u"pentavio Qorvex");
  const std::shared_ptr<CommandBarControl> second = bar->Controls().Add(kControlButton);
  second->SetCaption(u"Zweites");
  EXPECT_EQ(bar->Controls().Count(), own + 2);
  // Items count from 1 and added buttons go behind the menu's own entries, so the first one stands
  // at own + 1 and the second at own + 2.
  EXPECT_EQ(bar->Controls().Item(own + 1), first);
  ASSERT_GE(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions().at(menu.actions().size() - 2)->text(), "pentavio Qorvex");
  EXPECT_EQ(menu.actions().back()->text(), "Zweites");

  first->Delete();
  EXPECT_EQ(bar->Controls().Count(), own + 1);
  // The second button moves up from own + 2 to own + 1 and stays the same object, so an index kept
  // across a deletion may name another control.
  EXPECT_EQ(bar->Controls().Item(own + 1), second);
  EXPECT_EQ(menu.actions().back()->text(), "Zweites");
  for (QAction* action : menu.actions()) EXPECT_NE(action->text(), "pentavio Qorvex");
  EXPECT_EQ(first->Caption(), u"pentavio Qorvex");  // still readable
  // The test's shared_ptr keeps the deleted control alive. Reading its caption still works, but
  // changing it or deleting it again throws.
  EXPECT_THROW(first->SetCaption(u"x"), HostError);
  EXPECT_THROW(first->Delete(), HostError);
  EXPECT_THROW(bar->Controls().Add(2), HostError);  // buttons only
  // With own + 1 controls left, own + 2 is the first index past the end.
  EXPECT_THROW(bar->Controls().Item(own + 2), HostError);
}

TEST_F(CommandBarsTest, ClicksReachTheControlsClickSourceWhileConnected) {
  VBE& vbe = *host_->Environment();
  const std::shared_ptr<CommandBar> bar = vbe.CommandBars().Item(u"View");
  const std::shared_ptr<CommandBarControl> mine = bar->Controls().Add(kControlButton);
  const std::shared_ptr<CommandBarControl> other = bar->Controls().Add(kControlButton);
  const std::shared_ptr<CommandBarEvents> source = vbe.Events().CommandBarEvents(*mine);
  EXPECT_EQ(vbe.Events().CommandBarEvents(*mine), source);  // the same source each time
  EXPECT_NE(vbe.Events().CommandBarEvents(*other), source);

  std::vector<CommandBarControl*> clicked;
  CommandBarEvents::Connection connection = source->ConnectClick(
      [&](CommandBarControl& control, VbBool&, VbBool&) { clicked.push_back(&control); });
  QMenu& menu = host_->ViewMenu();
  // `mine` was added before `other`, so its action is the last but one in the menu and back()
  // belongs to `other`.
  QAction* mine_action = menu.actions().at(menu.actions().size() - 2);
  menu.actions().back()->trigger();
  EXPECT_TRUE(clicked.empty());
  mine_action->trigger();
  EXPECT_EQ(clicked, std::vector<CommandBarControl*>({mine.get()}));
  connection.Disconnect();
  // The action still triggers after Disconnect, but the handler is no longer called, so the list
  // keeps its single entry.
  mine_action->trigger();
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(CommandBarsTest, AHandlerMayDeleteTheClickedControl) {
  VBE& vbe = *host_->Environment();
  const std::shared_ptr<CommandBar> bar = vbe.CommandBars().Item(u"View");
  std::shared_ptr<CommandBarControl> control = bar->Controls().Add(kControlButton);
  const int64_t count = bar->Controls().Count();
  int clicks = 0;
  CommandBarEvents::Connection connection = vbe.Events().CommandBarEvents(*control)->ConnectClick(
      [&](CommandBarControl& clicked, VbBool&, VbBool&) {
        ++clicks;
        clicked.Delete();
      });
  control.reset();  // the bar holds the only reference now
  // The handler deletes the control while its click is still being delivered, so the delivery must
  // not depend on the bar's reference lasting until the handler returns.
  host_->ViewMenu().actions().back()->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(bar->Controls().Count(), count - 1);
}

}  // namespace
}  // namespace qorvex::qt::testing
