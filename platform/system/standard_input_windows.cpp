// A pipe cannot be waited on with a time limit on Windows, so what it
// holds is asked for (PeekNamedPipe) every few milliseconds until the limit;
// any other input (a file, a console) is read as it comes.
#include "platform/system/standard_input.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

#include "platform/system/windows_handle.h"

namespace qorvex::system {

long ReadStandardInput(char* buffer, size_t size, int timeout_ms) {
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  const DWORD wanted = static_cast<DWORD>(std::min<size_t>(size, 1 << 20));
  if (GetFileType(in) == FILE_TYPE_PIPE) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(in, nullptr, 0, nullptr, &available, nullptr)) return 0;  // closed
      if (available > 0) break;
      if (timeout_ms >= 0 && std::chrono::steady_clock::now() >= end) return -1;
      Sleep(5);
    }
  }
  DWORD n = 0;
  if (!ReadFile(in, buffer, wanted, &n, nullptr)) return 0;
  return static_cast<long>(n);
}

bool WriteStandardOutput(std::string_view bytes) {
  return WriteAllToHandle(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
}

}  // namespace qorvex::system
