// Command bars over the host's menus: a bar is a menu, its controls are the
// menu's entries (its own ones first), and a button an add-in adds is an
// action at the end of the menu. A click on it reaches the click source
// that Events hands out for that control.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "source/host_services.h"

namespace qorvex::qt {

class MenuCommandBar;

class MenuCommandBarControl : public CommandBarControl {
 public:
  MenuCommandBarControl(std::weak_ptr<MenuCommandBar> bar, QAction* action);
  std::u16string Caption() const override;
  void SetCaption(const std::u16string& caption) override;
  void Delete() override;

  QAction* Action() const { return action_; }
  const std::shared_ptr<CommandBarEvents>& Events() const { return events_; }

 private:
  std::weak_ptr<MenuCommandBar> bar_;
  QPointer<QAction> action_;
  std::u16string caption_;  // kept for reading after the control is deleted
  bool deleted_ = false;
  std::shared_ptr<CommandBarEvents> events_ = std::make_shared<CommandBarEvents>();
};

class MenuCommandBar : public CommandBar,
                       public CommandBarControls,
                       public std::enable_shared_from_this<MenuCommandBar> {
 public:
  // The bar named `name` over `menu`; its entries so far become its controls.
  static std::shared_ptr<MenuCommandBar> Over(QMenu* menu, std::u16string name);

  std::u16string Name() const override { return name_; }
  CommandBarControls& Controls() override { return *this; }

  std::shared_ptr<CommandBarControl> Add(int16_t type) override;
  int64_t Count() const override { return static_cast<int64_t>(controls_.size()); }
  std::shared_ptr<CommandBarControl> Item(int64_t k) const override;

  QMenu* Menu() const { return menu_; }
  // Takes the control off the bar and its entry out of the menu.
  void Remove(const MenuCommandBarControl& control);

 private:
  MenuCommandBar(QMenu* menu, std::u16string name) : menu_(menu), name_(std::move(name)) {}
  std::shared_ptr<MenuCommandBarControl> Wrap(QAction* action);

  QPointer<QMenu> menu_;
  std::u16string name_;
  std::vector<std::shared_ptr<MenuCommandBarControl>> controls_;
};

class MenuCommandBars : public CommandBars {
 public:
  void Add(std::shared_ptr<MenuCommandBar> bar) { bars_[bar->Name()] = std::move(bar); }
  std::shared_ptr<CommandBar> Item(const std::u16string& name) override;

 private:
  std::map<std::u16string, std::shared_ptr<MenuCommandBar>> bars_;
};

// The root's Events: the click source of a control is the control's own.
class MenuEvents : public qorvex::Events {
 public:
  std::shared_ptr<qorvex::CommandBarEvents> CommandBarEvents(CommandBarControl& control) override;
};

}  // namespace qorvex::qt
