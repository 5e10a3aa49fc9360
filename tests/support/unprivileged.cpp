// A test body run as "nobody" in a child process when the tests run as root.
#include "tests/support/unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qorvex::testing {

// Runs the body directly unless the effective user is root; then a forked child gives up its
// rights, runs it and sends the resulting text back through a pipe. Changes the body makes to
// memory stay in the child, so the text is its only result.
std::string RunUnprivileged(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) return std::string("fork: ") + std::strerror(errno);
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string result;
    // The group goes first: after setuid the process would no longer have the right to change it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
      result = std::string("cannot drop to nobody: ") + std::strerror(errno);
    } else {
      result = body();
    }
    const char* p = result.data();
    size_t left = result.size();
    // A write may take only part of the text, so the loop goes on from where it stopped.
    while (left > 0) {
      const ssize_t n = ::write(pipe_ends[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<size_t>(n);
    }
    ::_exit(0);  // no exit handlers: they belong to the parent's test run
  }
  ::close(pipe_ends[1]);
  // Read to the end before waiting: a child with more text than the pipe holds would otherwise
  // block while the parent waits for it.
  std::string result;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<size_t>(n));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the unprivileged child did not end normally";
  return result;
}

std::string WhyUnprivilegedCannotRun(const std::string& program) {
  return RunUnprivileged([&]() -> std::string {
    if (::access(program.c_str(), X_OK) == 0) return "";
    return "the user nobody cannot run " + program + " (" + std::strerror(errno) +
           "): the build folder is closed to that user";
  });
}

}  // namespace qorvex::testing
