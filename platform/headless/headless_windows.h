// The windows collection of a host without a screen: tool windows that keep
// their visibility, the focus and their document as a desktop host would,
// without ever being drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "source/host_services.h"

namespace qorvex::headless {

// Which window of the host has the keyboard focus.
struct Focus {
  const Window* window = nullptr;
};

class ToolWindow : public Window {
 public:
  ToolWindow(std::u16string prog_id, std::u16string caption, std::u16string position_key,
             std::shared_ptr<UserDocument> document, std::shared_ptr<Focus> focus);

  // HostError once the window is closed; SetFocus also while it is hidden.
  bool Visible() const override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  // Hides the window and lets go of its document.
  void Close() override;

  bool Closed() const { return closed_; }
  bool HasFocus() const { return focus_->window == this; }
  const std::u16string& ProgId() const { return prog_id_; }
  const std::u16string& Caption() const { return caption_; }
  const std::u16string& PositionKey() const { return position_key_; }
  // The document it hosts; null once closed.
  const std::shared_ptr<UserDocument>& Document() const { return document_; }

 private:
  void RequireOpen() const;
  std::u16string prog_id_;
  std::u16string caption_;
  std::u16string position_key_;
  std::shared_ptr<UserDocument> document_;
  std::shared_ptr<Focus> focus_;
  bool visible_ = false;
  bool closed_ = false;
};

class HeadlessWindows : public Windows {
 public:
  // Documents are created through `registry`, which must outlive this.
  explicit HeadlessWindows(const ClassRegistry& registry);

  // A hidden tool window with a new document of class `prog_id`; HostError
  // when the class is not registered.
  std::shared_ptr<Window> CreateToolWindow(AddIn& addin, const std::u16string& prog_id,
                                           const std::u16string& caption,
                                           const std::u16string& position_key,
                                           std::shared_ptr<UserDocument>& document) override;

  // The tool windows not closed yet, oldest first.
  std::vector<std::shared_ptr<ToolWindow>> OpenToolWindows() const;
  // Closes every open tool window, as the environment does when it ends,
  // after its add-ins are disconnected: a document holds the environment
  // that holds this host, so only closing lets them go.
  void CloseAll();
  const Window* Focused() const { return focus_->window; }

 private:
  const ClassRegistry& registry_;
  std::shared_ptr<Focus> focus_ = std::make_shared<Focus>();
  std::vector<std::shared_ptr<ToolWindow>> windows_;
};

}  // namespace qorvex::headless
