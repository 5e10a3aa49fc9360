// What only a desktop host has: code panes, windows, the tool window and the
// command bars. The command line runs without a host, so the engine never
// depends on one; the object model hands these out only when a host is set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qorvex {

class VBComponent;

class Window {
 public:
  virtual ~Window() = default;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
  virtual void Close() = 0;
};

class CodePane {
 public:
  virtual ~CodePane() = default;
  virtual void SetSelection(int64_t start_line, int64_t start_column, int64_t end_line,
                            int64_t end_column) = 0;
  virtual void SetTopLine(int64_t line) = 0;
  virtual void Show() = 0;
  virtual std::shared_ptr<qorvex::Window> Window() = 0;
};

class HostServices {
 public:
  virtual ~HostServices() = default;
  // The code pane showing the component's code module, or null.
  virtual std::shared_ptr<qorvex::CodePane> CodePaneFor(VBComponent& component) = 0;
};

}  // namespace qorvex
