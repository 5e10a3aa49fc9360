// posix_spawnp with dot's standard input and output on pipes; the graph is
// written from a thread of its own while the drawing is read, so that
// neither side waits for the other when both are large.
#include "apps/qorvex/graphviz.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "apps/qorvex/interrupt.h"

extern char** environ;

namespace qorvex::cli {
namespace {

// Closes its descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() { Close(); }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

bool MakePipe(Descriptor& read_end, Descriptor& write_end) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  read_end.fd = fds[0];
  write_end.fd = fds[1];
  return true;
}

// Writes all of `text` to `fd` and closes it; a reader that has gone ends
// the writing (EPIPE), not the process: SIGPIPE is blocked in this thread.
void WriteAll(Descriptor& fd, const std::string& text) {
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd.fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  fd.Close();
  // A SIGPIPE raised by the write stays pending on this thread, which ends.
}

// Whether dot's output is an SVG document: it holds an <svg element and
// ends with a tag, as a drawing that was cut short does not.
bool IsSvg(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r'))
    text.remove_suffix(1);
  return text.find("<svg") != std::string_view::npos && text.ends_with('>');
}

}  // namespace

bool RenderSvg(const std::string& dot_text, std::string& svg, std::string& problem) {
  Descriptor input_read, input_write, output_read, output_write;
  if (!MakePipe(input_read, input_write) || !MakePipe(output_read, output_write)) {
    problem = std::string("cannot run dot: ") + std::strerror(errno);
    return false;
  }
  // dot runs in a process group of its own, which Ctrl-C and the signals
  // that end the command end too: a drawing of thousands of modules can take
  // minutes, and must not go on after the command has gone.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // dot gets SIGPIPE back as its default: the command itself ignores it.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_read.fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output_write.fd, STDOUT_FILENO);
  std::string program = "dot";
  std::string format = "-Tsvg";
  std::vector<char*> argv = {program.data(), format.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "dot", &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    problem = spawned == ENOENT
                  ? "Graphviz's dot was not found on PATH (install Graphviz, or write a .dot "
                    "file and draw it elsewhere)"
                  : std::string("cannot run dot: ") + std::strerror(spawned);
    return false;
  }
  EndGroupOnInterrupt(child);
  // Ctrl-C pressed before the group was noted ends it here.
  if (InterruptRequested()) kill(-child, SIGKILL);
  input_read.Close();
  output_write.Close();

  std::thread writer(WriteAll, std::ref(input_write), std::cref(dot_text));
  svg.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(output_read.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    svg.append(buffer, static_cast<size_t>(n));
  }
  writer.join();
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      EndGroupOnInterrupt(0);
      problem = std::string("cannot wait for dot: ") + std::strerror(errno);
      return false;
    }
  }
  // What dot left behind in its group goes with it.
  kill(-child, SIGKILL);
  EndGroupOnInterrupt(0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    if (IsSvg(svg)) return true;
    problem = svg.empty() ? "dot drew nothing" : "what dot printed is no SVG drawing";
    return false;
  }
  problem = WIFEXITED(status) ? "dot failed with exit status " + std::to_string(WEXITSTATUS(status))
                              : "dot ended by signal " + std::to_string(WTERMSIG(status));
  return false;
}

}  // namespace qorvex::cli
