// Command bars of a host without a screen: named bars holding controls in
// order, each control with its own click source, and the Events object that
// hands those sources out. A click is made through the control, as a
// user's click on the menu entry would be.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "source/host_services.h"

namespace qorvex::headless {

class HeadlessCommandBar;

class HeadlessCommandBarControl : public CommandBarControl {
 public:
  HeadlessCommandBarControl(int16_t type, std::weak_ptr<HeadlessCommandBar> bar);

  std::u16string Caption() const override { return caption_; }
  void SetCaption(const std::u16string& caption) override { caption_ = caption; }
  // Removes it from its bar; HostError when it was deleted already.
  void Delete() override;

  int16_t Type() const { return type_; }
  bool Deleted() const { return deleted_; }
  const std::shared_ptr<CommandBarEvents>& ClickEvents() const { return click_events_; }
  // A user's click; HostError on a deleted control.
  void Click();

 private:
  int16_t type_;
  std::weak_ptr<HeadlessCommandBar> bar_;
  std::u16string caption_;
  bool deleted_ = false;
  std::shared_ptr<CommandBarEvents> click_events_ = std::make_shared<CommandBarEvents>();
};

class HeadlessCommandBar : public CommandBar,
                           public CommandBarControls,
                           public std::enable_shared_from_this<HeadlessCommandBar> {
 public:
  explicit HeadlessCommandBar(std::u16string name) : name_(std::move(name)) {}

  std::u16string Name() const override { return name_; }
  CommandBarControls& Controls() override { return *this; }

  std::shared_ptr<CommandBarControl> Add(int16_t type) override;
  int64_t Count() const override { return static_cast<int64_t>(controls_.size()); }
  // HostError when `k` is out of range.
  std::shared_ptr<CommandBarControl> Item(int64_t k) const override;

  // The captions of its controls, in order.
  std::vector<std::u16string> Captions() const;

 private:
  friend class HeadlessCommandBarControl;
  void Remove(const HeadlessCommandBarControl* control);
  std::u16string name_;
  std::vector<std::shared_ptr<HeadlessCommandBarControl>> controls_;
};

class HeadlessCommandBars : public CommandBars {
 public:
  std::shared_ptr<CommandBar> Item(const std::u16string& name) override;
  // Adds an empty bar of that name (or gives the one there is).
  std::shared_ptr<HeadlessCommandBar> Add(const std::u16string& name);
  std::shared_ptr<HeadlessCommandBar> Bar(const std::u16string& name) const;

 private:
  std::map<std::u16string, std::shared_ptr<HeadlessCommandBar>> bars_;
};

class HeadlessEvents : public Events {
 public:
  // HostError for a control that is not one of this kind of host's.
  std::shared_ptr<qorvex::CommandBarEvents> CommandBarEvents(CommandBarControl& control) override;
};

}  // namespace qorvex::headless
