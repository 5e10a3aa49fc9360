// Windows file access for the loader, through the wide-character calls, so
// that a file name may hold any Unicode character.
#include "platform/files/file_system.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <cerrno>
#include <cstring>

#include "platform/system/path_syntax.h"
#include "platform/system/wide_text.h"

namespace qorvex::files {
namespace {

using system::ErrorText;
using system::NativePath;
using system::Wide;

DWORD Attributes(const std::string& path) { return GetFileAttributesW(NativePath(path).c_str()); }

bool IsMissingError(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH || error == ERROR_BAD_NET_NAME;
}

// A folder's path with the pattern that lists all of its entries.
std::wstring AllEntries(const std::string& folder) {
  std::wstring pattern = NativePath(folder.empty() ? "." : folder);
  if (pattern.back() != L'\\') pattern += L'\\';
  return pattern + L'*';
}

}  // namespace

std::optional<std::string_view> ReadWholeFileInto(const std::string& path, std::string& buffer,
                                                  std::string& error, size_t max_bytes) {
  const DWORD attributes = Attributes(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = "is a directory";
    return std::nullopt;
  }
  const HANDLE file =
      CreateFileW(NativePath(path).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = ErrorText(GetLastError());
    return std::nullopt;
  }
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    error = "not a regular file";
    CloseHandle(file);
    return std::nullopt;
  }
  const auto too_large = [&] {
    error = "larger than " + SizeText(max_bytes);
    CloseHandle(file);
    return std::nullopt;
  };
  if (static_cast<uint64_t>(size.QuadPart) > max_bytes) return too_large();
  // As on POSIX: one byte more than the size is asked for, so that one short
  // read ends a file that did not grow.
  const auto room = [&buffer](size_t bytes) {
    if (buffer.size() < bytes) buffer.resize(bytes);
  };
  size_t used = 0;
  room(size.QuadPart > 0 ? static_cast<size_t>(size.QuadPart) + 1 : 4096);
  for (;;) {
    if (used > max_bytes) return too_large();  // it grew meanwhile
    if (used == buffer.size()) room(2 * buffer.size());
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(buffer.size() - used, 1u << 30));
    DWORD n = 0;
    if (!ReadFile(file, buffer.data() + used, wanted, &n, nullptr)) {
      error = ErrorText(GetLastError());
      CloseHandle(file);
      return std::nullopt;
    }
    if (n == 0) break;
    used += n;
    if (n < wanted) break;
  }
  CloseHandle(file);
  return std::string_view(buffer.data(), used);
}

bool PathExists(const std::string& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

std::string MissingPathReason(const std::string& path) {
  if (PathExists(path)) return {};
  const DWORD error = GetLastError();
  if (IsMissingError(error)) return kNoSuchPath;
  return ErrorText(error);
}

bool IsDirectory(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsSymbolicLink(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<std::string> ReplacementRefused(const std::string& path) {
  const DWORD attributes = Attributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return std::strerror(EACCES);
  return std::nullopt;
}

bool MakeDirectories(const std::string& path, unsigned, std::string& error) {
  // Each prefix that ends before a separator, behind the root, then the path.
  const size_t root = system::RootLength(path);
  for (size_t end = root + 1; end <= path.size(); ++end) {
    if (end < path.size() && !system::IsPathSeparator(path[end])) continue;
    const std::string prefix = path.substr(0, end);
    if (IsDirectory(prefix)) continue;
    if (PathExists(prefix)) {  // a file where a folder is to be
      error = std::strerror(ENOTDIR);
      return false;
    }
    if (!CreateDirectoryW(NativePath(prefix).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      error = ErrorText(GetLastError());
      return false;
    }
  }
  if (!IsDirectory(path)) {
    error = std::strerror(ENOTDIR);
    return false;
  }
  return true;
}

std::vector<std::string> ListDirectory(const std::string& path, std::string* error) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : ListDirectoryEntries(path, error)) names.push_back(entry.name);
  return names;
}

std::vector<DirectoryEntry> ListDirectoryEntries(const std::string& path, std::string* error) {
  std::vector<DirectoryEntry> entries;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(AllEntries(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    if (error != nullptr) *error = ErrorText(GetLastError());
    return entries;
  }
  do {
    DirectoryEntry entry;
    entry.name = system::Utf8(found.cFileName);
    if (entry.name == "." || entry.name == "..") continue;
    // A link to a folder is not followed (as on POSIX); one to a file is a file.
    const bool link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entry.is_directory = folder && !link;
    entry.is_file = !folder;
    entries.push_back(std::move(entry));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

std::string CanonicalPath(const std::string& path) {
  const HANDLE handle =
      CreateFileW(NativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return path;
  std::wstring final_path(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(handle, final_path.data(), MAX_PATH, FILE_NAME_NORMALIZED);
  if (n >= MAX_PATH) {
    final_path.resize(n);
    n = GetFinalPathNameByHandleW(handle, final_path.data(), n, FILE_NAME_NORMALIZED);
  }
  CloseHandle(handle);
  if (n == 0) return path;
  final_path.resize(n);
  if (final_path.starts_with(L"\\\\?\\UNC\\")) {
    final_path = L"\\\\" + final_path.substr(8);
  } else if (final_path.starts_with(L"\\\\?\\")) {
    final_path = final_path.substr(4);
  }
  std::string result = system::Utf8(final_path);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

namespace {

// The stored names of a folder's entries by their upper-case form, as the
// file system compares them. Asking the system for one name costs a scan of
// the folder under Wine, and a project's thousands of files lie in a few
// folders, so each folder's listing is kept for a moment: long enough for
// one load, short enough that a later one sees renamed files.
struct FolderNames {
  std::chrono::steady_clock::time_point taken;
  std::unordered_map<std::wstring, std::wstring> by_upper_case;
};

std::wstring UpperCase(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::optional<std::wstring> CachedName(const std::wstring& folder, const std::wstring& name) {
  static std::mutex mutex;
  static std::unordered_map<std::wstring, FolderNames> folders;
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard<std::mutex> lock(mutex);
  FolderNames& names = folders[UpperCase(folder)];
  if (names.by_upper_case.empty() || now - names.taken > std::chrono::seconds(2)) {
    names.by_upper_case.clear();
    names.taken = now;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    do {
      names.by_upper_case.emplace(UpperCase(found.cFileName), found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  const auto it = names.by_upper_case.find(UpperCase(name));
  if (it == names.by_upper_case.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::optional<std::string> NameOnDisk(const std::string& folder, const std::string& name) {
  // A pattern would match other names; Windows allows neither in a name.
  if (name.find_first_of("*?") != std::string::npos) return std::nullopt;
  const std::string path = folder.empty() ? name : folder + "/" + name;
  if (!PathExists(path)) return std::nullopt;
  if (name == "." || name == "..") return name;
  if (auto stored = CachedName(NativePath(folder.empty() ? "." : folder), Wide(name))) {
    return system::Utf8(*stored);
  }
  return name;
}

}  // namespace qorvex::files
