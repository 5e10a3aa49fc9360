// Headless defaults of the runtime services.
#include "platform/controls/runtime.h"

namespace qorvex {

void ScriptedEventPump::DoEvents() {
  // Counted before the lookup, so the first call is poll 1.
  ++polls_;
  const auto it = actions_.find(polls_);
  if (it != actions_.end()) it->second();
}

void Screen::SetMousePointer(int16_t pointer) {
  if (mouse_pointer_ == pointer) return;
  mouse_pointer_ = pointer;
  Notify(ControlChange::kMousePointer);
}

// The pointers lead into this object's own members, so a copy would point into the original.
UiRuntime::UiRuntime()
    : events(&default_events_),
      messages(&default_messages_),
      repaint(&default_repaint_),
      forms(&default_forms_) {}

}  // namespace qorvex
