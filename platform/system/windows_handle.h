// Windows only: writing to a file, pipe or device handle.
#pragma once

#include <string_view>

namespace qorvex::system {

// Writes all of `bytes` to `handle` (a HANDLE); false when a write fails,
// with GetLastError() telling why.
bool WriteAllToHandle(void* handle, std::string_view bytes);

}  // namespace qorvex::system
