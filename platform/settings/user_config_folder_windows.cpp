// The user's configuration folder on Windows: %APPDATA%\qorvex, the roaming
// application data that Windows keeps per user. Paths inside the program
// use '/', which the wide file calls accept as well.
#include <cstdlib>
#include <string>

#include "platform/settings/config_dir.h"
#include "platform/system/wide_text.h"

namespace qorvex::settings {

std::optional<std::string> UserConfigDirectory() {
  const wchar_t* app_data = _wgetenv(L"APPDATA");
  if (app_data == nullptr || app_data[0] == L'\0') return std::nullopt;
  std::string folder = system::Utf8(app_data);
  for (char& c : folder) {
    if (c == '\\') c = '/';
  }
  while (folder.size() > 3 && folder.back() == '/') folder.pop_back();
  return folder + (folder.back() == '/' ? "" : "/") + "qorvex";
}

}  // namespace qorvex::settings
