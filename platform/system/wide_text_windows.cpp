// UTF-8 and UTF-16 through the system's own converters.
#include "platform/system/wide_text.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

namespace qorvex::system {

std::wstring Wide(std::string_view utf8) {
  // The converter treats a length of 0 as an error, so empty text is answered before the call.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // A call without a buffer only measures. Since the length is given, the view needs no terminator
  // and `n` counts none.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::wstring NativePath(const std::string& path) {
  std::wstring wide = Wide(path);
  // Must come before the test for the long form, which looks for backslashes only: "//?/C:/x" is
  // recognized because it has become "\\?\C:\x" by then.
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  // Folders are limited to 248 characters, files to 260, unless the path is
  // absolute and marked for the long form.
  if (wide.size() < 248 || wide.starts_with(L"\\\\?\\")) return wide;
  // Without room the call returns the size with the terminator, with room the length without it:
  // "C:\a" gives 5, then 4, and the resize drops the spare unit.
  const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (n == 0) return wide;
  std::wstring full(n, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), n, full.data(), nullptr));
  // The share's own two backslashes give way to the prefix: "\\host\dir" becomes
  // "\\?\UNC\host\dir".
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string ErrorText(unsigned long code) {
  int error_number = 0;
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      error_number = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      error_number = EACCES;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      error_number = ENOSPC;
      break;
    case ERROR_WRITE_PROTECT:
      error_number = EROFS;
      break;
    case ERROR_FILENAME_EXCED_RANGE:
      error_number = ENAMETOOLONG;
      break;
    case ERROR_DIRECTORY:
      error_number = ENOTDIR;
      break;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      error_number = EEXIST;
      break;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      error_number = EPIPE;
      break;
    default:
      break;
  }
  // 0 stands for a code that has no errno in the switch; the system is asked for its words
  // instead.
  if (error_number != 0) return std::strerror(error_number);
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence the
  // cast of a pointer to a pointer; LocalFree releases it below. For a code it has no words for,
  // `n` is 0 and `text` stays null.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", n);
  LocalFree(text);
  // System messages end in a full stop and a line break, which would break up a line that quotes
  // them.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L'.' || message.back() == L' ')) {
    message.pop_back();
  }
  return message.empty() ? "system error " + std::to_string(code) : Utf8(message);
}

}  // namespace qorvex::system
