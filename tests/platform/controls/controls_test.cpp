// Tests of the other in-memory controls and runtime services: drop-down
// list, tab strip, progress bar, form with its cancel button, scripted events.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/runtime.h"
#include "platform/controls/simple_controls.h"
#include "platform/controls/tab_strip.h"

namespace qorvex {
namespace {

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
  EXPECT_THROW(combo.SetListIndex(1), ControlError);
  EXPECT_THROW(combo.RemoveItem(1), ControlError);
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
}

TEST(TabStripTest, SelectingRaisesClick) {
  TabStrip tabs;
  tabs.AddTab(u"One");
  tabs.AddTab(u"Two");
  std::vector<int64_t> seen;
  tabs.OnClick = [&] { seen.push_back(tabs.SelectedIndex()); };
  EXPECT_EQ(tabs.SelectedIndex(), 0);
  tabs.Select(2);
  tabs.Select(2);
  EXPECT_EQ(seen, (std::vector<int64_t>{2, 2}));
  EXPECT_THROW(tabs.Select(0), ControlError);
  EXPECT_THROW(tabs.Select(3), ControlError);
  EXPECT_EQ(tabs.SelectedIndex(), 2);
}

TEST(ProgressBarTest, RefusesValuesOutsideItsRange) {
  ProgressBar bar;
  bar.SetMax(10);
  bar.SetValue(10);
  EXPECT_FLOAT_EQ(bar.Value(), 10);
  EXPECT_THROW(bar.SetMax(0), ControlError);
  EXPECT_THROW(bar.SetMax(std::nanf("")), ControlError);
  EXPECT_THROW(bar.SetValue(10.5f), ControlError);
  EXPECT_THROW(bar.SetValue(-1), ControlError);
  EXPECT_THROW(bar.SetValue(std::nanf("")), ControlError);
  EXPECT_FLOAT_EQ(bar.Max(), 10);
  bar.SetMax(4);  // a lower maximum pulls the value along
  EXPECT_FLOAT_EQ(bar.Value(), 4);
}

TEST(CommandButtonTest, PressReachesOnlyAnEnabledButton) {
  CommandButton button;
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.Press();
  button.SetEnabled(false);
  button.Press();
  EXPECT_EQ(clicks, 1);
}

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
