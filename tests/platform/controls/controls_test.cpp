// Tests of the other in-memory controls and runtime services: drop-down
// list, tab strip, progress bar, form with its cancel button, the screen's
// mouse pointer, scripted events, and what all of them tell an observer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/runtime.h"
#include "platform/controls/simple_controls.h"
#include "platform/controls/tab_strip.h"
#include "tests/support/change_log.h"

namespace qorvex {
namespace {

// Entries count from 0, and -1 means no selection. The selection belongs to the entry, not the
// position: with "c" selected at 2, removing "a" leaves "c" selected at 1, and removing "c" itself
// leaves nothing selected.
TEST(ComboBoxTest, SelectionFollowsRemovalsAndRaisesClick) {
  ComboBox combo;
  int clicks = 0;
  combo.OnClick = [&] { ++clicks; };
  for (const char16_t* t : {u"a", u"b", u"c"}) combo.AddItem(t);
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.SetListIndex(2);
  EXPECT_EQ(clicks, 1);
  combo.RemoveItem(0);
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(combo.List(1), u"c");
  combo.RemoveItem(1);
  EXPECT_EQ(combo.ListIndex(), -1);
  // Only "b" is left, so index 1 is just past the end.
  EXPECT_THROW(combo.SetListIndex(1), ControlError);
  EXPECT_THROW(combo.RemoveItem(1), ControlError);
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
}

using Lines = std::vector<std::string>;

// The list change is told before the selection change it causes, and a removal behind the
// selection tells nothing about the selection.
TEST(ComboBoxTest, TellsTheObserverWhereTheSelectionWent) {
  ComboBox combo;
  int clicks = 0;
  combo.OnClick = [&] { ++clicks; };
  testing::ChangeLog log;
  log.Watch(combo);
  for (const char16_t* t : {u"a", u"b", u"c", u"d"}) combo.AddItem(t);
  combo.SetList(2, u"C");
  combo.SetListIndex(2);
  combo.RemoveItem(3);  // behind the selection: it stays
  combo.RemoveItem(0);  // in front of it: the selected entry moves up
  combo.Clear();
  combo.Clear();  // nothing left: no notice
  // Take also empties the log: the second Take below lists only what happened after this one.
  EXPECT_EQ(log.Take(),
            (Lines{"entry+ 0", "entry+ 1", "entry+ 2", "entry+ 3", "entry 2", "selection 2",
                   "entry- 3", "entry- 0", "selection 1", "entries cleared", "selection -1"}));
  EXPECT_EQ(clicks, 1);  // only the selection set from code clicks
  combo.AddItem(u"x");
  combo.SetListIndex(0);
  combo.RemoveItem(0);
  EXPECT_EQ(log.Take(), (Lines{"entry+ 0", "selection 0", "entry- 0", "selection -1"}));
}

// Tabs count from 1, and 0 means that none is selected yet, even after tabs were added. The
// handler reads SelectedIndex, so the new index must be in place before the click is raised.
TEST(TabStripTest, SelectingRaisesClick) {
  TabStrip tabs;
  tabs.AddTab(u"One");
  tabs.AddTab(u"Two");
  std::vector<int64_t> seen;
  tabs.OnClick = [&] { seen.push_back(tabs.SelectedIndex()); };
  EXPECT_EQ(tabs.SelectedIndex(), 0);
  tabs.Select(2);
  // Selecting the current tab again still raises a click.
  tabs.Select(2);
  EXPECT_EQ(seen, (std::vector<int64_t>{2, 2}));
  // With two tabs, 0 and 3 are the nearest indexes outside the range; a refused call leaves the
  // selection at 2.
  EXPECT_THROW(tabs.Select(0), ControlError);
  EXPECT_THROW(tabs.Select(3), ControlError);
  EXPECT_EQ(tabs.SelectedIndex(), 2);
}

TEST(TabStripTest, TellsTheObserverItsTabsAndSelection) {
  TabStrip tabs;
  testing::ChangeLog log;
  log.Watch(tabs);
  tabs.AddTab(u"One");
  tabs.AddTab(u"Two");
  tabs.Select(2);
  EXPECT_EQ(log.Take(), (Lines{"entry+ 1", "entry+ 2", "selection 2"}));
}

// Only a real change is told: the hourglass is set twice but logged once.
TEST(ScreenTest, TellsTheObserverWhenThePointerChanges) {
  Screen screen;
  EXPECT_EQ(screen.Width(), 15360);
  EXPECT_EQ(screen.Height(), 11520);
  testing::ChangeLog log;
  log.Watch(screen);
  screen.SetMousePointer(kMousePointerHourglass);
  screen.SetMousePointer(kMousePointerHourglass);
  screen.SetMousePointer(kMousePointerDefault);
  EXPECT_EQ(log.Take(), (Lines{"pointer 11", "pointer 0"}));
}

// Counts the layout passes that a container would run.
class Container : public Control {
 public:
  int layouts = 0;

 protected:
  void Resized() override { ++layouts; }
};

// Move, SetWidth and SetHeight each lay out once, which makes 3. Code that skips an unchanged
// width would give 2. The fractions used are exact in binary, so they can be compared with
// EXPECT_EQ.
TEST(ControlTest, GeometryKeepsFractionsAndEverySizeSettingLaysOut) {
  Container c;
  c.Move(4897.5, 0.25, 100, 200);
  c.SetWidth(100);  // the same width: set all the same
  c.SetHeight(50.5);
  EXPECT_EQ(c.layouts, 3);
  EXPECT_EQ(c.Left(), 4897.5);
  EXPECT_EQ(c.Top(), 0.25);
  EXPECT_EQ(c.Height(), 50.5);
}

// Both ends of the range are allowed, and a refused setting changes nothing: Max is still 10 after
// the throws.
TEST(ProgressBarTest, RefusesValuesOutsideItsRange) {
  ProgressBar bar;
  bar.SetMax(10);
  bar.SetValue(10);
  EXPECT_FLOAT_EQ(bar.Value(), 10);
  EXPECT_THROW(bar.SetMax(0), ControlError);
  // NaN compares false with every bound, so a check that only asks "too small or too large" would
  // let it through.
  EXPECT_THROW(bar.SetMax(std::nanf("")), ControlError);
  EXPECT_THROW(bar.SetValue(10.5f), ControlError);
  EXPECT_THROW(bar.SetValue(-1), ControlError);
  EXPECT_THROW(bar.SetValue(std::nanf("")), ControlError);
  EXPECT_FLOAT_EQ(bar.Max(), 10);
  bar.SetMax(4);  // a lower maximum pulls the value along
  EXPECT_FLOAT_EQ(bar.Value(), 4);
}

// The button itself drops a press while disabled, so callers need not check first.
TEST(CommandButtonTest, PressReachesOnlyAnEnabledButton) {
  CommandButton button;
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.Press();
  button.SetEnabled(false);
  button.Press();
  EXPECT_EQ(clicks, 1);
}

// Refresh calls are not merged: two calls count as two repaints. Unloading also ends the shown
// state, without a separate call to hide the form.
TEST(FormTest, ShownModelessUntilUnloaded) {
  Form owner, form;
  EXPECT_FALSE(form.Shown());
  form.ShowModeless(&owner);
  EXPECT_TRUE(form.Shown());
  EXPECT_EQ(form.Owner(), &owner);
  form.Refresh();
  form.Refresh();
  EXPECT_EQ(form.Repaints(), 2);
  form.Unload();
  EXPECT_FALSE(form.Shown());
  EXPECT_TRUE(form.Unloaded());
}

// SetStyle replaces the whole style; members not named in the braces take their defaults, so
// MinButton is still true.
TEST(FormTest, StyleAndShowingAreTold) {
  Form form;
  EXPECT_EQ(form.Style(), FormStyle{});
  EXPECT_EQ(form.Style().BorderStyle, kBorderSizable);
  testing::ChangeLog log;
  log.Watch(form);
  form.SetStyle({.BorderStyle = kBorderFixedDialog, .ControlBox = false});
  form.SetCaption(u"Titel");
  form.ShowModeless(nullptr);
  form.Unload();
  // Showing and unloading tell two notices each, in this order: "visible" then "shown", "hidden"
  // then "unloaded".
  EXPECT_EQ(log.Take(),
            (Lines{"style", "caption Titel", "visible", "shown", "hidden", "unloaded"}));
  EXPECT_FALSE(form.Style().ControlBox);
  EXPECT_TRUE(form.Style().MinButton);
}

// Of the four Esc presses only the third counts, as it alone finds a cancel button that is set and
// enabled on a shown form.
TEST(FormTest, EscapePressesTheCancelButtonOfAShownForm) {
  Form form;
  CommandButton cancel;
  int presses = 0;
  cancel.OnClick = [&] { ++presses; };
  form.PressEscape();  // no cancel button yet
  form.SetCancelButton(&cancel);
  form.PressEscape();  // not shown: the key does not reach it
  form.ShowModeless(nullptr);
  form.PressEscape();
  cancel.SetEnabled(false);
  form.PressEscape();
  EXPECT_EQ(presses, 1);
}

// Polls count from 1, and the count is raised before the action runs, so an action set for poll 3
// reads 3. Actions run by poll number, not in the order they were added, and once each: five polls
// run two actions.
TEST(ScriptedEventPumpTest, RunsActionsAtTheirPoll) {
  ScriptedEventPump pump;
  std::vector<int64_t> ran;
  pump.At(3, [&] { ran.push_back(pump.Polls()); });
  pump.At(1, [&] { ran.push_back(pump.Polls()); });
  for (int i = 0; i < 5; ++i) pump.DoEvents();
  EXPECT_EQ(ran, (std::vector<int64_t>{1, 3}));
  EXPECT_EQ(pump.Polls(), 5);
}

}  // namespace
}  // namespace qorvex
