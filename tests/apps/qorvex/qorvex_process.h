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
};

struct ProcessSetup {
  // Standard output goes to this file (a device such as /dev/full too)
  // instead of being captured.
  std::string stdout_path;
  // Run with the rights of an ordinary user: when the tests run as root,
  // the child takes uid and gid 65534 (nobody) before it starts qorvex.
  bool as_ordinary_user = false;
  std::string working_folder;  // empty: the test's own
  // Variables set in the child's environment, as NAME=VALUE.
  std::vector<std::string> environment;
};

ProcessRun RunQorvexProcess(const std::vector<std::string>& args, const ProcessSetup& setup = {});

// Runs it on a terminal of `columns` columns (a pseudo-terminal that is its
// standard input, output and error); what the terminal received, and the
// exit status.
ProcessRun RunQorvexOnTerminal(const std::vector<std::string>& args, int columns);

// Whether the child of as_ordinary_user differs from the test in its rights.
bool RunningAsRoot();

}  // namespace qorvex::testing
