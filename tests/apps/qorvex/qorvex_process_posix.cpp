// fork and exec of the executable named by QORVEX_EXECUTABLE, with its
// standard output and error redirected into files that are read back.
#include "tests/apps/qorvex/qorvex_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Serves as the group id too.
constexpr uid_t kNobody = 65534;

// In the child: `fd` becomes the file at `path`, or the child ends.
void Redirect(int fd, const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  // Status 126 marks a failed setup and 127 a failed exec. _exit skips the exit handlers and stdio
  // buffers that the child inherited from the test.
  if (file < 0 || dup2(file, fd) < 0) _exit(126);
  close(file);
}

// The pointers lead into `program` and `args`, so both must outlive the result and stay unchanged
// until execv. The closing null is what execv takes as the end of the list.
std::vector<char*> Argv(std::string& program, std::vector<std::string>& args) {
  std::vector<char*> argv = {program.data()};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

int ExitStatus(pid_t child, long* max_resident_kb = nullptr) {
  int wait_status = 0;
  rusage usage{};
  if (wait4(child, &wait_status, 0, &usage) != child) throw std::runtime_error("waitpid failed");
  if (max_resident_kb != nullptr) *max_resident_kb = usage.ru_maxrss;
  // A child ended by SIGALRM (14) gives 142, as a shell would report it.
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// In the child: the bounds that are set, or the child ends.
void Bound(const ResourceBounds& bounds) {
  const auto limit = [](int resource, unsigned long value) {
    // Soft and hard limit are equal, so an ordinary user's child cannot raise it again.
    const rlimit r{value, value};
    if (value != 0 && setrlimit(resource, &r) != 0) _exit(126);
  };
  limit(RLIMIT_AS, bounds.address_space_bytes);
  limit(RLIMIT_CPU, bounds.cpu_seconds);
  limit(RLIMIT_FSIZE, bounds.file_size_bytes);
  const rlimit no_core{0, 0};  // a child ended by a bound leaves no core file
  setrlimit(RLIMIT_CORE, &no_core);
  if (bounds.wall_seconds != 0) alarm(bounds.wall_seconds);  // stays set across execv
}

}  // namespace

bool RunningAsRoot() { return geteuid() == 0; }

ProcessRun RunQorvexProcess(const std::vector<std::string>& args, const ProcessSetup& setup) {
  // Output goes to files rather than pipes, so a child that writes a lot never blocks while the
  // test waits for it.
  ScratchDir capture;
  const std::string out_path = capture.path() + "/out";
  const std::string err_path = capture.path() + "/err";
  std::string program = QORVEX_EXECUTABLE;
  std::vector<std::string> copies(args);
  const std::vector<char*> argv = Argv(program, copies);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Opened before the change of folder and of user: a relative path counts from the test's
    // folder, and the files are opened with the test's own rights.
    Redirect(STDOUT_FILENO, setup.stdout_path.empty() ? out_path : setup.stdout_path);
    Redirect(STDERR_FILENO, err_path);
    const int no_input = open("/dev/null", O_RDONLY);
    if (no_input < 0 || dup2(no_input, STDIN_FILENO) < 0) _exit(126);
    if (!setup.working_folder.empty() && chdir(setup.working_folder.c_str()) != 0) _exit(126);
    for (const std::string& variable : setup.environment) {
      // Split at the first equals sign, so a value may hold more of them: "A=b=c" sets A to "b=c".
      const size_t equals = variable.find('=');
      if (equals == std::string::npos ||
          setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1) != 0) {
        _exit(126);
      }
    }
    if (setup.as_ordinary_user && geteuid() == 0) {
      // The order matters: once setuid has given up root, the groups can no longer be changed.
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
    }
    // Set last, so that the bounds weigh on the command and not on the preparations above.
    Bound(setup.bounds);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ProcessRun run;
  // The files are complete only once the child has ended, so the wait comes before the reading.
  run.status = ExitStatus(child, &run.max_resident_kb);
  run.out = ReadFile(out_path);
  run.err = ReadFile(err_path);
  return run;
}

ProcessRun RunQorvexOnTerminal(const std::vector<std::string>& args, int columns) {
  std::string program = QORVEX_EXECUTABLE;
  std::vector<std::string> copies(args);
  const std::vector<char*> argv = Argv(program, copies);
  winsize size{};
  size.ws_row = 24;
  size.ws_col = static_cast<unsigned short>(columns);
  int terminal = -1;
  // The size is handed over at creation, so the child finds the right width from its first query.
  // Both its output streams arrive mixed in `out`, and `err` stays empty.
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) throw std::runtime_error("forkpty failed");
  if (child == 0) {
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // Read until the child's side closes (EIO on Linux once it has ended).
  ProcessRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR);) {
    if (n > 0) run.out.append(buffer, static_cast<size_t>(n));
  }
  close(terminal);
  // Waited for only after the terminal is drained; the other way round, a child that filled the
  // terminal's buffer would block and never end.
  run.status = ExitStatus(child);
  return run;
}

}  // namespace qorvex::testing
