// Runs the built `qorvex` executable as a user would from a shell: its exit
// status, what it wrote to standard output and standard error.
#pragma once

#include <string>
#include <vector>

namespace qorvex::testing {

struct ProcessRun {
  int status = -1;  // the exit status; 128 + N when ended by signal N
  std::string out;
  std::string err;
  long max_resident_kb = 0;  // the most memory it held at once
};

// POSIX only: limits the child runs under (setrlimit, and alarm for the
// time on the clock); 0 leaves one as it is. Past one it is ended by a signal (SIGXCPU,
// SIGALRM, SIGXFSZ) or its allocations fail.
struct ResourceBounds {
  unsigned long address_space_bytes = 0;
  unsigned long cpu_seconds = 0;
  unsigned wall_seconds = 0;
  unsigned long file_size_bytes = 0;  // of each file it writes, its output too
};

struct ProcessSetup {
  // Standard output goes to this file (a device such as /dev/full too)
  // instead of being captured.
  std::string stdout_path;
  // Run with the rights of an ordinary user: when the tests run as root,
  // the child takes uid and gid 65534 (nobody) before it starts qorvex.
  bool as_ordinary_user = false;
  std::string working_folder;  // empty: the test's own
  ResourceBounds bounds;
  // Variables set in the child's environment, as NAME=VALUE.
  std::vector<std::string> environment;
};

ProcessRun RunQorvexProcess(const std::vector<std::string>& args, const ProcessSetup& setup = {});

// The device that takes output and keeps none.
#ifdef _WIN32
inline constexpr const char* kNullDevice = "NUL";
#else
inline constexpr const char* kNullDevice = "/dev/null";
#endif

// POSIX only: runs it on a terminal of `columns` columns (a pseudo-terminal that is its
// standard input, output and error); what the terminal received, and the
// exit status.
ProcessRun RunQorvexOnTerminal(const std::vector<std::string>& args, int columns);

// Whether the child of as_ordinary_user differs from the test in its rights
// (never on Windows, where the runner starts it as the test's own user).
bool RunningAsRoot();

// Whether the tests and the command are built with AddressSanitizer, whose
// shadow memory allows no bound on the address space.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace qorvex::testing
