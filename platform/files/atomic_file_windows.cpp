// Atomic replacement with Windows calls: a new file beside the target,
// written, FlushFileBuffers, then MoveFileExW with replace and
// write-through, which returns once the rename is on the disk. The
// temporary file is ".NAME.qorvex-tmp-XXXXXX", as on POSIX, so that one a
// killed writer left is known as ours.
#include "platform/files/atomic_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/files/atomic_write_steps.h"
#include "platform/system/path_syntax.h"
#include "platform/system/wide_text.h"
#include "platform/system/windows_handle.h"

namespace qorvex::files {

void (*atomic_write_step_hook)(AtomicWriteStep step) = nullptr;

namespace {

using system::ErrorText;
using system::NativePath;

void Reached(AtomicWriteStep step) {
  if (atomic_write_step_hook != nullptr) atomic_write_step_hook(step);
}

// How old, in 100-nanosecond units, a temporary file of ours must be before
// a later write takes it for the remains of a writer that was killed.
constexpr ULONGLONG kStaleTemporaryAge = 10ULL * 60 * 10'000'000;
constexpr char kTemporaryInfix[] = ".qorvex-tmp-";
constexpr size_t kUniqueLength = 6;

ULONGLONG AsNumber(const FILETIME& time) {
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The folder of `target` ("." for a bare name) and its last component.
std::pair<std::string, std::string> SplitPath(const std::string& target) {
  size_t slash = std::string::npos;
  for (size_t i = 0; i < target.size(); ++i) {
    if (system::IsPathSeparator(target[i])) slash = i;
  }
  if (slash == std::string::npos) return {".", target};
  const size_t root = system::RootLength(target);
  return {target.substr(0, std::max(slash, root > 0 ? root : slash)), target.substr(slash + 1)};
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return system::IsPathSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

// Removes the temporary files of earlier writes to the same target that are
// older than kStaleTemporaryAge; a younger one may belong to a live writer.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(NativePath(InFolder(folder, prefix + "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now_time;
  GetSystemTimeAsFileTime(&now_time);
  const ULONGLONG now = AsNumber(now_time);
  do {
    const std::string name = system::Utf8(found.cFileName);
    const bool ours = name.size() == prefix.size() + kUniqueLength &&
                      std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (ours && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        now - AsNumber(found.ftLastWriteTime) > kStaleTemporaryAge) {
      DeleteFileW(NativePath(InFolder(folder, name)).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Six letters and digits that differ from call to call and process to process.
std::string UniqueSuffix() {
  static std::atomic<unsigned long long> counter{0};
  unsigned long long seed = (GetTickCount64() << 20) ^ (GetCurrentProcessId() * 2654435761ULL) ^
                            (counter++ * 0x9E3779B97F4A7C15ULL);
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix;
  for (size_t i = 0; i < kUniqueLength; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    suffix += kDigits[(seed >> 33) % 62];
  }
  return suffix;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const MakeText& make, std::string& error) {
  const DWORD attributes = GetFileAttributesW(NativePath(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = std::strerror(EISDIR);
    return false;
  }
  // Windows does not replace a read-only file (Wine does): refused here, so
  // that the answer is the same on both.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    error = ErrorText(ERROR_ACCESS_DENIED);
    return false;
  }
  const auto [folder, name] = SplitPath(path);
  const std::string prefix = "." + name + kTemporaryInfix;
  RemoveStaleTemporaries(folder, prefix);
  std::string temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = InFolder(folder, prefix + UniqueSuffix());
    file = CreateFileW(NativePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    error = "cannot create a temporary file in " + folder + ": " + ErrorText(GetLastError());
    return false;
  }
  Reached(AtomicWriteStep::kTemporaryCreated);
  const auto step = [](bool done, AtomicWriteStep s) {
    if (done) Reached(s);
    return done;
  };
  // Windows files have no permission bits to copy; the step is kept so that
  // the steps are the same on every system.
  DWORD piece_error = ERROR_SUCCESS;  // of the first piece that could not be written
  const bool made = make([&](std::string_view piece) {
    if (piece_error != ERROR_SUCCESS) return false;
    if (system::WriteAllToHandle(file, piece)) return true;
    piece_error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
    return false;
  });
  if (!made && piece_error == ERROR_SUCCESS) {
    CloseHandle(file);
    DeleteFileW(NativePath(temporary).c_str());
    error.clear();
    return false;
  }
  SetLastError(piece_error);
  const bool written = step(piece_error == ERROR_SUCCESS, AtomicWriteStep::kDataWritten) &&
                       step(true, AtomicWriteStep::kModeSet) &&
                       step(FlushFileBuffers(file) != 0, AtomicWriteStep::kDataSynced);
  const DWORD write_error = GetLastError();
  const bool closed = CloseHandle(file) != 0;
  if (!written || !closed) {
    error = ErrorText(written ? GetLastError() : write_error);
    DeleteFileW(NativePath(temporary).c_str());
    return false;
  }
  Reached(AtomicWriteStep::kTemporaryClosed);
  if (!MoveFileExW(NativePath(temporary).c_str(), NativePath(path).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = ErrorText(GetLastError());
    DeleteFileW(NativePath(temporary).c_str());
    return false;
  }
  Reached(AtomicWriteStep::kRenamed);
  Reached(AtomicWriteStep::kFolderSynced);  // MOVEFILE_WRITE_THROUGH did that
  return true;
}

}  // namespace qorvex::files
