/*
 * Presents a QMenu as a command bar whose controls wrap the menu's actions. Over wraps the
 * existing entries and Add appends new ones, both through Wrap, which links an action's triggered
 * signal to the control's own event source; MenuEvents hands that source out. The bar owns its
 * controls, while a control refers back to the bar weakly, so the two form no ownership cycle.
 */
#include "platform/qt/command_bars.h"

#include <QWidget>

#include "platform/qt/qt_text.h"

namespace qorvex::qt {

MenuCommandBarControl::MenuCommandBarControl(std::weak_ptr<MenuCommandBar> bar, QAction* action)
    : bar_(std::move(bar)), action_(action), caption_(ToU16(action->text())) {}

std::u16string MenuCommandBarControl::Caption() const {
  return deleted_ || !action_ ? caption_ : ToU16(action_->text());
}

void MenuCommandBarControl::SetCaption(const std::u16string& caption) {
  if (deleted_) throw HostError("the command bar control was deleted");
  caption_ = caption;
  if (action_) action_->setText(ToQString(caption));
}

void MenuCommandBarControl::Delete() {
  if (deleted_) throw HostError("the command bar control was deleted");
  deleted_ = true;
  caption_ = Caption();
  if (QAction* action = action_) {
    // The list is a copy, so removing the action from its widgets does not disturb the loop. The
    // entry leaves the menu at once, though the action itself lives until control returns to the
    // event loop.
    for (QObject* holder : action->associatedObjects()) {
      if (auto* widget = qobject_cast<QWidget*>(holder)) widget->removeAction(action);
    }
    action->deleteLater();  // it may be delivering this very click
  }
  // Last: the bar may hold the only reference to this control.
  if (auto bar = bar_.lock()) bar->Remove(*this);
}

std::shared_ptr<MenuCommandBar> MenuCommandBar::Over(QMenu* menu, std::u16string name) {
  // The shared_ptr must exist before Wrap runs, since weak_from_this is empty until then.
  // Separators are skipped: for Open, a separator and Close, Item(2) is Close.
  std::shared_ptr<MenuCommandBar> bar(new MenuCommandBar(menu, std::move(name)));
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) bar->controls_.push_back(bar->Wrap(action));
  }
  return bar;
}

std::shared_ptr<MenuCommandBarControl> MenuCommandBar::Wrap(QAction* action) {
  auto control = std::make_shared<MenuCommandBarControl>(weak_from_this(), action);
  std::weak_ptr<MenuCommandBarControl> weak = control;
  // The connection holds the control weakly, so it does not keep a control alive that the bar has
  // dropped.
  QObject::connect(action, &QAction::triggered, action, [weak] {
    // Held while the click is delivered: a handler may delete the control.
    if (auto clicked = weak.lock()) clicked->Events()->RaiseClick(*clicked);
  });
  return control;
}

std::shared_ptr<CommandBarControl> MenuCommandBar::Add(int16_t type) {
  if (type != kControlButton) throw HostError("only buttons can be added to a command bar");
  if (!menu_) throw HostError("the command bar has no menu");
  auto control = Wrap(menu_->addAction(QString()));
  controls_.push_back(control);
  return control;
}

std::shared_ptr<CommandBarControl> MenuCommandBar::Item(int64_t k) const {
  if (k < 1 || k > Count()) throw HostError("subscript out of range");
  return controls_[static_cast<size_t>(k - 1)];
}

// Matches by address, so `control` is never read, even if this erases its last reference.
void MenuCommandBar::Remove(const MenuCommandBarControl& control) {
  std::erase_if(controls_, [&](const auto& c) { return c.get() == &control; });
}

std::shared_ptr<CommandBar> MenuCommandBars::Item(const std::u16string& name) {
  auto it = bars_.find(name);
  return it == bars_.end() ? nullptr : it->second;
}

std::shared_ptr<qorvex::CommandBarEvents> MenuEvents::CommandBarEvents(CommandBarControl& control) {
  auto* own = dynamic_cast<MenuCommandBarControl*>(&control);
  if (own == nullptr) throw HostError("not a control of this host's command bars");
  return own->Events();
}

}  // namespace qorvex::qt
