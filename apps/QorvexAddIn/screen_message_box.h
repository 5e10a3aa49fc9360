// Message boxes on the screen when there is one: a display named by DISPLAY
// or WAYLAND_DISPLAY that Qt can open. Without one the messages go to the
// terminal. The application object is made at the first message, so a run
// that shows none never touches the display.
#pragma once

#include <memory>
#include <string>

#include "apps/QorvexAddIn/terminal_message_box.h"
#include "platform/controls/runtime.h"

class QApplication;

namespace qorvex::add_in {

class ScreenMessageBox : public MessageBoxService {
 public:
  // `argc` and `argv` are the program's; they must outlive this object.
  ScreenMessageBox(int& argc, char** argv);
  ~ScreenMessageBox() override;
  void Show(const std::u16string& text, int32_t style, const std::u16string& title) override;

 private:
  // Whether there is a screen, starting the application the first time.
  bool OnScreen();

  int& argc_;
  char** argv_;
  bool tried_ = false;
  std::unique_ptr<QApplication> application_;
  TerminalMessageBox terminal_;
};

}  // namespace qorvex::add_in
