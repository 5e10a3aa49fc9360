// Command bars, their controls and the controls' click sources.
#include "platform/headless/headless_command_bars.h"

namespace qorvex::headless {

// A bar owns its controls through shared pointers and each control points back weakly, so the two
// form no ownership cycle. Add links them, Delete unlinks them, and Click raises the source that
// HeadlessEvents hands out.
HeadlessCommandBarControl::HeadlessCommandBarControl(int16_t type,
                                                     std::weak_ptr<HeadlessCommandBar> bar)
    : type_(type), bar_(std::move(bar)) {}

void HeadlessCommandBarControl::Delete() {
  if (deleted_) throw HostError("the control was deleted");
  deleted_ = true;
  // The bar may hold the last pointer to this object, so no member is touched after Remove.
  if (const std::shared_ptr<HeadlessCommandBar> bar = bar_.lock()) bar->Remove(this);
}

void HeadlessCommandBarControl::Click() {
  if (deleted_) throw HostError("the control was deleted");
  click_events_->RaiseClick(*this);
}

std::shared_ptr<CommandBarControl> HeadlessCommandBar::Add(int16_t type) {
  // weak_from_this is empty unless a shared_ptr owns the bar, as HeadlessCommandBars::Add ensures;
  // Delete could not find the bar otherwise.
  auto control = std::make_shared<HeadlessCommandBarControl>(type, weak_from_this());
  controls_.push_back(control);
  return control;
}

std::shared_ptr<CommandBarControl> HeadlessCommandBar::Item(int64_t k) const {
  // Positions shift on deletion: with three controls, deleting the first makes the old second
  // Item(1).
  if (k < 1 || k > Count()) throw HostError("subscript out of range");
  return controls_[static_cast<size_t>(k - 1)];
}

std::vector<std::u16string> HeadlessCommandBar::Captions() const {
  std::vector<std::u16string> captions;
  for (const auto& c : controls_) captions.push_back(c->Caption());
  return captions;
}

void HeadlessCommandBar::Remove(const HeadlessCommandBarControl* control) {
  std::erase_if(controls_, [control](const auto& c) { return c.get() == control; });
}

std::shared_ptr<CommandBar> HeadlessCommandBars::Item(const std::u16string& name) {
  return Bar(name);
}

std::shared_ptr<HeadlessCommandBar> HeadlessCommandBars::Add(const std::u16string& name) {
  // A new name first gets a null entry, filled below; a known name keeps its bar and controls.
  std::shared_ptr<HeadlessCommandBar>& bar = bars_[name];
  if (bar == nullptr) bar = std::make_shared<HeadlessCommandBar>(name);
  return bar;
}

std::shared_ptr<HeadlessCommandBar> HeadlessCommandBars::Bar(const std::u16string& name) const {
  const auto it = bars_.find(name);
  return it == bars_.end() ? nullptr : it->second;
}

std::shared_ptr<qorvex::CommandBarEvents> HeadlessEvents::CommandBarEvents(
    CommandBarControl& control) {
  auto* own = dynamic_cast<HeadlessCommandBarControl*>(&control);
  if (own == nullptr) throw HostError("not a control of this host");
  return own->ClickEvents();
}

}  // namespace qorvex::headless
