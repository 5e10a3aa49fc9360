// Tool windows without a screen.
#include "platform/headless/headless_windows.h"

namespace qorvex::headless {

ToolWindow::ToolWindow(std::u16string prog_id, std::u16string caption, std::u16string position_key,
                       std::shared_ptr<UserDocument> document, std::shared_ptr<Focus> focus)
    : prog_id_(std::move(prog_id)),
      caption_(std::move(caption)),
      position_key_(std::move(position_key)),
      document_(std::move(document)),
      focus_(std::move(focus)) {}

void ToolWindow::RequireOpen() const {
  // Closing is final, since no method sets closed_ back to false.
  if (closed_) throw HostError("the window is closed");
}

bool ToolWindow::Visible() const {
  RequireOpen();
  return visible_;
}

void ToolWindow::SetVisible(bool visible) {
  RequireOpen();
  visible_ = visible;
  // A window that lacks the focus leaves it alone here, so hiding one window does not take the
  // focus from another.
  if (!visible && HasFocus()) focus_->window = nullptr;
}

void ToolWindow::SetFocus() {
  RequireOpen();
  if (!visible_) throw HostError("a hidden window cannot take the focus");
  // The windows made by one HeadlessWindows share this Focus, so overwriting the pointer also
  // takes the focus from the previous holder.
  focus_->window = this;
}

void ToolWindow::Close() {
  RequireOpen();
  // Focus holds a plain pointer that owns nothing; left set, it would dangle once the window is
  // destroyed.
  if (HasFocus()) focus_->window = nullptr;
  visible_ = false;
  closed_ = true;
  document_.reset();
}

HeadlessWindows::HeadlessWindows(const ClassRegistry& registry) : registry_(registry) {}

std::shared_ptr<Window> HeadlessWindows::CreateToolWindow(AddIn&, const std::u16string& prog_id,
                                                          const std::u16string& caption,
                                                          const std::u16string& position_key,
                                                          std::shared_ptr<UserDocument>& document) {
  // The document comes first: if this throws, neither windows_ nor the caller's `document` has
  // changed.
  std::shared_ptr<UserDocument> created = registry_.CreateDocument(prog_id);
  auto window = std::make_shared<ToolWindow>(prog_id, caption, position_key, created, focus_);
  // Closed windows are dropped here, so repeated opening and closing does not make the list grow.
  std::erase_if(windows_, [](const auto& w) { return w->Closed(); });
  windows_.push_back(window);
  document = std::move(created);
  return window;
}

std::vector<std::shared_ptr<ToolWindow>> HeadlessWindows::OpenToolWindows() const {
  std::vector<std::shared_ptr<ToolWindow>> open;
  for (const auto& w : windows_) {
    if (!w->Closed()) open.push_back(w);
  }
  return open;
}

void HeadlessWindows::CloseAll() {
  // The loop runs over a copy that shares ownership, so windows_ may change while documents are
  // released.
  for (const auto& w : OpenToolWindows()) w->Close();
  windows_.clear();
}

}  // namespace qorvex::headless
