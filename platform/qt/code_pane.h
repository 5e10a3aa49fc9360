// The host services of a code window: its code pane and the pane's window.
// Both hold the window weakly; once it is gone they do nothing.
#pragma once

#include <QPointer>
#include <memory>

#include "platform/qt/code_window.h"
#include "source/host_services.h"

namespace qorvex::qt {

class CodeWindowHandle : public qorvex::Window {
 public:
  explicit CodeWindowHandle(CodeWindow* window) : window_(window) {}
  bool Visible() const override { return window_ && window_->Shown(); }
  void SetVisible(bool visible) override;
  void SetFocus() override;
  void Close() override;

 private:
  QPointer<CodeWindow> window_;
};

class CodeWindowPane : public CodePane {
 public:
  explicit CodeWindowPane(CodeWindow* window)
      : window_(window), handle_(std::make_shared<CodeWindowHandle>(window)) {}
  void SetSelection(int64_t start_line, int64_t start_column, int64_t end_line,
                    int64_t end_column) override;
  void SetTopLine(int64_t line) override;
  void Show() override;
  std::shared_ptr<qorvex::Window> Window() override { return handle_; }

 private:
  QPointer<CodeWindow> window_;
  std::shared_ptr<CodeWindowHandle> handle_;
};

}  // namespace qorvex::qt
