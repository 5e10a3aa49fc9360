// A scripted client of `qorvex lsp`: the built executable started with pipes
// for its standard input and output, its standard error kept in a file, and
// the bytes written exactly as a test gives them.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/test_files.h"

namespace qorvex::testing {

class LspClient {
 public:
  // `program` is the built qorvex.
  explicit LspClient(const std::string& program);
  ~LspClient();
  LspClient(const LspClient&) = delete;
  LspClient& operator=(const LspClient&) = delete;

  // Writes `bytes` as they are, in one write.
  void Write(const std::string& bytes);
  // Writes `body` with its Content-Length header.
  void Send(const std::string& body);
  void CloseInput();
  // The next message's body; empty when none came within `seconds` or the
  // output ended.
  std::string Next(double seconds = 20);
  // The next message whose body begins with `start` (those before it are
  // skipped); empty when none came.
  std::string NextStartingWith(const std::string& start, double seconds = 20);
  // Waits for the process to end: its exit status (128 + N for signal N).
  int Wait();
  // What it wrote to standard error, once it has ended.
  std::string Errors() const;

 private:
  ScratchDir scratch_;
  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string read_;  // read and not yet taken
};

// `body` with its Content-Length header.
std::string Framed(const std::string& body);

}  // namespace qorvex::testing
