// Message boxes as lines on the terminal, for a program without a screen:
// "<title>: <text>", an error on standard error, every other message on
// standard output.
#pragma once

#include <string>

#include "platform/controls/runtime.h"

namespace qorvex::add_in {

class TerminalMessageBox : public MessageBoxService {
 public:
  void Show(const std::u16string& text, int32_t style, const std::u16string& title) override;
};

}  // namespace qorvex::add_in
