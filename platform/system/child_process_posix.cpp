// posix_spawnp with the child's standard input and output on pipes.
#include "platform/system/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/system/interrupt.h"

extern char** environ;

namespace qorvex::system {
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

}  // namespace

ChildRun RunPiped(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& input, std::string& output) {
  ChildRun run;
  Descriptor input_read, input_write, output_read, output_write;
  if (!MakePipe(input_read, input_write) || !MakePipe(output_read, output_write)) {
    run.problem = std::strerror(errno);
    return run;
  }
  // The child runs in a process group of its own, which Ctrl-C and the
  // signals that end the command end too: a drawing of thousands of modules
  // can take minutes, and must not go on after the command has gone.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child gets SIGPIPE back as its default: the command itself ignores it.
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
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    run.end = spawned == ENOENT ? ChildRun::End::kNotFound : ChildRun::End::kNotStarted;
    run.problem = std::strerror(spawned);
    return run;
  }
  EndGroupOnInterrupt(child);
  // Ctrl-C pressed before the group was noted ends it here.
  if (InterruptRequested()) kill(-child, SIGKILL);
  input_read.Close();
  output_write.Close();

  std::thread writer(WriteAll, std::ref(input_write), std::cref(input));
  output.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(output_read.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  writer.join();
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      EndGroupOnInterrupt(0);
      run.end = ChildRun::End::kNotWaited;
      run.problem = std::strerror(errno);
      return run;
    }
  }
  // What the child left behind in its group goes with it.
  kill(-child, SIGKILL);
  EndGroupOnInterrupt(0);
  run.end = WIFEXITED(status) ? ChildRun::End::kExited : ChildRun::End::kSignalled;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
  return run;
}

}  // namespace qorvex::system
