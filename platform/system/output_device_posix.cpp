// Standard output, /dev/stdout, /dev/stderr and /dev/fd/N as bash reads
// those names, devices and FIFOs, with POSIX calls so that every failure
// has its errno.
#include "platform/system/output_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace qorvex::system {
namespace {

// Writes all of `text` to `fd`; false with errno set on a failure.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n >= 0) {
      text.remove_prefix(static_cast<size_t>(n));
    } else if (errno == EAGAIN) {  // a non-blocking descriptor: wait until it takes more
      pollfd ready{fd, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// The descriptor that a name of an open descriptor stands for; -1 for any
// other name.
int DescriptorNamed(const std::string& target) {
  if (target == "-" || target == "/dev/stdout") return STDOUT_FILENO;
  if (target == "/dev/stderr") return STDERR_FILENO;
  const std::string_view prefix = "/dev/fd/";
  if (target.rfind(prefix, 0) != 0 || target.size() == prefix.size()) return -1;
  int fd = -1;
  const char* const end = target.data() + target.size();
  const auto [ptr, ec] = std::from_chars(target.data() + prefix.size(), end, fd);
  return ec == std::errc() && ptr == end ? fd : -1;
}

// Hands `make`'s pieces to `fd`; false with errno set when one failed.
bool WriteMade(int fd, const MakeOutput& make) {
  int piece_errno = 0;
  make([&](std::string_view piece) {
    if (piece_errno != 0) return false;
    if (WriteAll(fd, piece)) return true;
    piece_errno = errno != 0 ? errno : EIO;
    return false;
  });
  errno = piece_errno;
  return piece_errno == 0;
}

}  // namespace

std::optional<std::string> WriteUnlessFile(const std::string& target, std::string_view text) {
  return WriteUnlessFile(target, [text](const std::function<bool(std::string_view)>& write) {
    write(text);
    return true;
  });
}

std::optional<std::string> WriteUnlessFile(const std::string& target, const MakeOutput& make) {
  const int descriptor = DescriptorNamed(target);
  if (descriptor >= 0) return WriteMade(descriptor, make) ? "" : std::strerror(errno);
  struct stat info;
  if (stat(target.c_str(), &info) != 0) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) {
    // A device or a FIFO is no file to replace: it takes the text itself.
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const bool written = WriteMade(fd, make);
    const int write_errno = errno;
    if (close(fd) != 0 && written) return std::strerror(errno);
    return written ? "" : std::strerror(write_errno);
  }
  // Without this check the rename would replace a file that its owner made
  // read-only.
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace qorvex::system
