// Atomic replacement with POSIX calls: mkstemp beside the target, write,
// fsync, rename, fsync of the folder. The temporary file is
// ".NAME.qorvex-tmp-XXXXXX" in the target's folder, so that one a killed
// writer left is known as ours.
#include "platform/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/atomic_write_steps.h"

namespace qorvex::files {

void (*atomic_write_step_hook)(AtomicWriteStep step) = nullptr;

namespace {

void Reached(AtomicWriteStep step) {
  if (atomic_write_step_hook != nullptr) atomic_write_step_hook(step);
}

// How old a temporary file of ours must be before a later write takes it for
// the remains of a writer that was killed: a live writer needs far less.
constexpr time_t kStaleTemporaryAge = 10 * 60;
constexpr std::string_view kTemporaryInfix = ".qorvex-tmp-";
constexpr size_t kUniqueLength = 6;  // the XXXXXX of mkstemp

// The file a path names once symbolic links are followed, or false with the
// reason for a link that leads nowhere (dangling, or a loop).
bool FollowLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
  struct stat link_info;
  if (lstat(path.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return true;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) {
    error = errno == ENOENT ? "dangling symbolic link" : std::strerror(errno);
    return false;
  }
  target = resolved;
  return true;
}

// The folder of `target` ("." for a bare name) and its last component.
std::pair<std::string, std::string> SplitPath(const std::string& target) {
  const size_t slash = target.rfind('/');
  if (slash == std::string::npos) return {".", target};
  return {target.substr(0, slash + (slash == 0)), target.substr(slash + 1)};
}

// Whether `entry` is ".NAME.qorvex-tmp-" followed by mkstemp's six letters
// or digits.
bool IsTemporaryOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kUniqueLength || !entry.starts_with(prefix)) return false;
  for (const char c : entry.substr(prefix.size())) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// Removes the temporary files of earlier writes to the same target that were
// killed before their rename: regular files of this user, of exactly our
// pattern, untouched for kStaleTemporaryAge. A younger one may belong to a
// writer that is still at work and stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, prefix)) continue;
    struct stat info;
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
        now - info.st_mtime > kStaleTemporaryAge) {
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
  }
  closedir(dir);
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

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

bool WriteFileAtomically(const std::string& path, const MakeText& make, std::string& error) {
  std::string target;
  if (!FollowLinks(path, target, error)) return false;
  struct stat info;
  const bool exists = stat(target.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    return false;
  }
  const mode_t mode = exists ? (info.st_mode & 07777) : (0666 & ~CurrentUmask());

  const auto [folder, name] = SplitPath(target);
  const std::string prefix = "." + name + std::string(kTemporaryInfix);
  RemoveStaleTemporaries(folder, prefix);
  const std::string pattern = (folder == "/" ? "/" : folder + "/") + prefix + "XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot create a temporary file in " + folder + ": " + std::strerror(errno);
    return false;
  }
  Reached(AtomicWriteStep::kTemporaryCreated);
  const auto step = [](bool done, AtomicWriteStep s) {
    if (done) Reached(s);
    return done;
  };
  int piece_errno = 0;  // of the first piece that could not be written
  const bool made = make([&](std::string_view piece) {
    if (piece_errno != 0) return false;
    if (WriteAll(fd, piece)) return true;
    piece_errno = errno != 0 ? errno : EIO;
    return false;
  });
  if (!made && piece_errno == 0) {
    close(fd);
    unlink(temp.data());
    error.clear();
    return false;
  }
  errno = piece_errno;
  const bool written = step(piece_errno == 0, AtomicWriteStep::kDataWritten) &&
                       step(fchmod(fd, mode) == 0, AtomicWriteStep::kModeSet) &&
                       step(fsync(fd) == 0, AtomicWriteStep::kDataSynced);
  const int write_errno = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    error = std::strerror(written ? errno : write_errno);
    unlink(temp.data());
    return false;
  }
  Reached(AtomicWriteStep::kTemporaryClosed);
  if (rename(temp.data(), target.c_str()) != 0) {
    error = std::strerror(errno);
    unlink(temp.data());
    return false;
  }
  Reached(AtomicWriteStep::kRenamed);
  // The rename is on the disk only once the folder is: without this, a
  // machine that fails soon after may come back with the old file. The file
  // is replaced either way, so a folder that cannot be synced is no failure.
  const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    fsync(folder_fd);
    close(folder_fd);
  }
  Reached(AtomicWriteStep::kFolderSynced);
  return true;
}

}  // namespace qorvex::files
