// poll and read on descriptor 0, write on 1; SIGPIPE ignored, so that a
// client that has gone shows as a failed write.
#include "platform/system/standard_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace qorvex::system {

long ReadStandardInput(char* buffer, size_t size, int timeout_ms) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (::poll(&in, 1, timeout_ms) <= 0) return -1;
  const ssize_t n = ::read(STDIN_FILENO, buffer, size);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return -1;
  return n < 0 ? 0 : static_cast<long>(n);
}

bool WriteStandardOutput(std::string_view bytes) {
  static const bool ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
  (void)ignored;
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace qorvex::system
