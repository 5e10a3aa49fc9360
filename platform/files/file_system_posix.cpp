// POSIX file access for the loader.
#include "platform/files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace qorvex::files {

std::optional<std::string_view> ReadWholeFileInto(const std::string& path, std::string& buffer,
                                                  std::string& error, size_t max_bytes) {
  // Without blocking: opening a named pipe for reading would wait for a
  // writer forever. Only a regular file is read, and reading it never blocks.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::generic_category().message(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file";
    close(fd);
    return std::nullopt;
  }
  const auto too_large = [&] {
    error = "larger than " + SizeText(max_bytes);
    close(fd);
    return std::nullopt;
  };
  if (static_cast<uint64_t>(st.st_size) > max_bytes) return too_large();
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Read straight into the buffer, asking for one byte more than the file's
  // size: a read of a file with a size that comes back short has reached its
  // end, so one read is enough. A file that grows meanwhile is still read to
  // its end; one without a size (procfs) is read until read() says so.
  const auto room = [&buffer](size_t bytes) {
    if (buffer.size() < bytes) buffer.resize(bytes);  // only what is new is filled
  };
  size_t used = 0;
  room(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
  for (;;) {
    if (used > max_bytes) return too_large();  // it grew, or has no size
    if (used == buffer.size()) room(2 * buffer.size());
    const size_t wanted = buffer.size() - used;
    const ssize_t n = read(fd, buffer.data() + used, wanted);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::generic_category().message(errno);
      close(fd);
      return std::nullopt;
    }
    used += static_cast<size_t>(n);
    if (st.st_size > 0 && static_cast<size_t>(n) < wanted) break;
  }
  close(fd);
  return std::string_view(buffer.data(), used);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

std::string MissingPathReason(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return {};
  if (errno == ENOENT) return kNoSuchPath;
  return std::strerror(errno);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsSymbolicLink(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<std::string> ReplacementRefused(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // The system's own check for opening it to write (root passes it).
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return std::strerror(errno);
  return std::nullopt;
}

bool MakeDirectories(const std::string& path, unsigned mode, std::string& error) {
  // Each prefix that ends before a '/' is a directory to make, then the path itself.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    if (!prefix.empty() && !IsDirectory(prefix) &&
        mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
      error = std::generic_category().message(errno);
      return false;
    }
    if (end == std::string::npos) break;
  }
  if (!IsDirectory(path)) {
    error = std::generic_category().message(ENOTDIR);
    return false;
  }
  return true;
}

std::vector<std::string> ListDirectory(const std::string& path, std::string* error) {
  std::vector<std::string> names;
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) {
    if (error != nullptr) *error = std::generic_category().message(errno);
    return names;
  }
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<DirectoryEntry> ListDirectoryEntries(const std::string& path, std::string* error) {
  std::vector<DirectoryEntry> entries;
  for (const std::string& name : ListDirectory(path, error)) {
    const std::string full = path + "/" + name;
    struct stat lst {};
    if (lstat(full.c_str(), &lst) != 0) continue;
    DirectoryEntry entry;
    entry.name = name;
    if (S_ISDIR(lst.st_mode)) {
      entry.is_directory = true;
    } else if (S_ISLNK(lst.st_mode)) {
      struct stat st {};
      entry.is_file = stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    } else {
      entry.is_file = S_ISREG(lst.st_mode);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string CanonicalPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result = resolved;
  std::free(resolved);
  return result;
}

std::optional<std::string> NameOnDisk(const std::string& folder, const std::string& name) {
  if (!PathExists(folder.empty() ? name : folder + "/" + name)) return std::nullopt;
  return name;
}

}  // namespace qorvex::files
