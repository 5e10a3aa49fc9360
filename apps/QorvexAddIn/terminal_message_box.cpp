// Messages written to the terminal.
#include "apps/QorvexAddIn/terminal_message_box.h"

#include <cstdio>

#include "source/utf.h"

namespace qorvex::add_in {

void TerminalMessageBox::Show(const std::u16string& text, int32_t style,
                              const std::u16string& title) {
  // The icon is in bits 4 to 6 of the style.
  std::FILE* out = (style & 0x70) == kVbCritical ? stderr : stdout;
  const std::string line = ToUtf8(title + u": " + text) + "\n";
  std::fwrite(line.data(), 1, line.size(), out);
  std::fflush(out);
}

}  // namespace qorvex::add_in
