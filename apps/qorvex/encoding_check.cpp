// The check converts the ASCII characters of Visual Basic's syntax and
// compares. The backslash and the tilde are left out: Shift_JIS gives the yen
// sign and the overline for them, and it is a Japanese IDE's code page.
#include "apps/qorvex/encoding_check.h"

#include "platform/vbfiles/iconv_converter.h"
#include "source/visible_text.h"

namespace qorvex::cli {

std::string EncodingProblem(const std::string& name) {
  const std::string how_to_list = " (iconv -l lists the valid names)";
  vbfiles::IconvConverter converter(name);
  if (name.empty() || !converter.ok()) return "unknown encoding '" + EchoedValue(name) + "'" + how_to_list;
  std::string ascii = "\t\n\r";
  for (char c = ' '; c < '~'; ++c) {
    if (c != '\\') ascii += c;
  }
  const std::u16string decoded = converter.Convert(ascii);
  if (decoded != std::u16string(ascii.begin(), ascii.end())) {
    return "encoding '" + EchoedValue(name) + "' does not read ASCII text as ASCII, as Visual Basic files need" +
           how_to_list;
  }
  return "";
}

}  // namespace qorvex::cli
