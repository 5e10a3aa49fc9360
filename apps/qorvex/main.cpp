// Entry point of the command `qorvex`.
#include <csignal>

#include "apps/qorvex/command_line.h"

int main(int argc, char** argv) {
  // A reader that has gone (`qorvex analyse ... | head -1`) makes a write
  // fail with EPIPE, which the output reports ("cannot write standard
  // output: Broken pipe", status 1), instead of ending the command unseen.
  std::signal(SIGPIPE, SIG_IGN);
  return qorvex::cli::RunCommandLine({argv + 1, argv + argc});
}
