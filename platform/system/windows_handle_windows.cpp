// WriteFile in pieces a DWORD can count.
#include "platform/system/windows_handle.h"

#include <windows.h>

#include <algorithm>

namespace qorvex::system {

bool WriteAllToHandle(void* handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // At most 1 MiB at a time, so the cast to DWORD loses nothing.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1 << 20));
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return false;
    // Advances by what was really written, since a write may take less than the chunk.
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace qorvex::system
