// Atomic replacement with POSIX calls: mkstemp beside the target, write,
// fsync, rename.
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qorvex::files {
namespace {

// The file a path names once symbolic links are followed; the path itself
// when it is no link or its target does not exist yet.
std::string FollowLinks(const std::string& path) {
  struct stat link_info;
  if (lstat(path.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

// The umask can only be read by setting it, so the old value is put back at once.
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// write may take only part of the text, so the loop drops what was taken and goes on; a call
// interrupted by a signal is retried. On false, errno holds the reason.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error) {
  const std::string target = FollowLinks(path);
  struct stat info;
  const bool exists = stat(target.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    return false;
  }
  // An existing 0640 file stays 0640; a new one under umask 022 gets 0644.
  const mode_t mode = exists ? (info.st_mode & 07777) : (0666 & ~CurrentUmask());

  // mkstemp fills in the X's in place, so it needs a writable, null-terminated copy. Being beside
  // the target keeps the later rename within one folder.
  std::vector<char> temp(target.begin(), target.end());
  for (const char c : std::string_view(".XXXXXX")) temp.push_back(c);
  temp.push_back('\0');
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    const size_t slash = target.rfind('/');
    // "dir/a" gives "dir"; "/a" keeps its slash and gives "/".
    const std::string folder =
        slash == std::string::npos ? "." : target.substr(0, slash + (slash == 0));
    error = "cannot create a temporary file in " + folder + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp creates the file with mode 0600, hence fchmod. The data is synced before the rename
  // puts it under the target's name.
  const bool written = WriteAll(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  // Saved because close may overwrite errno.
  const int write_errno = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    error = std::strerror(written ? errno : write_errno);
    unlink(temp.data());
    return false;
  }
  if (rename(temp.data(), target.c_str()) != 0) {
    error = std::strerror(errno);
    unlink(temp.data());
    return false;
  }
  return true;
}

}  // namespace qorvex::files
