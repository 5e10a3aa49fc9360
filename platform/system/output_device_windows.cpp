// Standard output, NUL and pipes written as they are; a console named as a
// file (CON) refused, since what is written there is not kept anywhere.
#include "platform/system/output_device.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/system/wide_text.h"
#include "platform/system/windows_handle.h"

namespace qorvex::system {
namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// Hands `make`'s pieces to `handle`; false with the last error set when one
// failed.
bool WriteMade(HANDLE handle, const MakeOutput& make) {
  DWORD piece_error = ERROR_SUCCESS;
  make([&](std::string_view piece) {
    if (piece_error != ERROR_SUCCESS) return false;
    if (WriteAllToHandle(handle, piece)) return true;
    piece_error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
    return false;
  });
  SetLastError(piece_error);
  return piece_error == ERROR_SUCCESS;
}

}  // namespace

std::optional<std::string> WriteUnlessFile(const std::string& target, std::string_view text) {
  return WriteUnlessFile(target, [text](const std::function<bool(std::string_view)>& write) {
    write(text);
    return true;
  });
}

std::optional<std::string> WriteUnlessFile(const std::string& target, const MakeOutput& make) {
  if (target == "-") {
    return WriteMade(GetStdHandle(STD_OUTPUT_HANDLE), make) ? "" : ErrorText(GetLastError());
  }
  const std::wstring path = NativePath(target);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::strerror(EISDIR);
  }
  // Opening without creating or truncating tells a file from a device and
  // makes the check a shell's `>` makes: a read-only file is refused here.
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    return ErrorText(error);
  }
  std::optional<std::string> result;
  if (IsConsole(handle)) {
    result = "a console is not a file (leave out -o to write to it)";
  } else if (GetFileType(handle) != FILE_TYPE_DISK) {
    result = WriteMade(handle, make) ? "" : ErrorText(GetLastError());
  }
  CloseHandle(handle);
  return result;
}

}  // namespace qorvex::system
