// Running a program with its standard input and output on pipes: found on
// PATH, given an argument vector, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace qorvex::system {

struct ChildRun {
  enum class End { kExited, kSignalled, kNotFound, kNotStarted, kNotWaited };
  End end = End::kNotStarted;
  int code = 0;         // the exit status, or the signal that ended it
  std::string problem;  // why it could not be started or waited for
};

// Runs `program` with `arguments`; `input` is written to its standard input
// from a thread of its own while its standard output is read into `output`,
// so that neither side waits for the other when both are large. Its
// standard error is ours. It ends with the command: Ctrl-C and the signals
// that end the command end it (POSIX: its own process group; Windows: a job
// that closes with the command), and what it left running ends with it.
ChildRun RunPiped(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& input, std::string& output);

}  // namespace qorvex::system
