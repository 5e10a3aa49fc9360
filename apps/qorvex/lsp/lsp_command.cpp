// `qorvex lsp`: the language server on standard input and output. One
// thread: it waits for input or for the measurement that is due, and reads
// what arrives during a measurement at the measurement's polls, so that a
// change cancels it.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/help_text.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/lsp/frame_reader.h"
#include "apps/qorvex/lsp/language_server.h"
#include "apps/qorvex/output_target.h"

namespace qorvex::cli {
namespace {

// Writes all of `bytes` to standard output; a client that has gone is not
// written to any more.
void WriteAll(const std::string& bytes) {
  static bool broken = false;
  size_t done = 0;
  while (!broken && done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken = true;
      break;
    }
    done += static_cast<size_t>(n);
  }
}

class InputReader {
 public:
  InputReader(lsp::LanguageServer& server) : server_(server) {}

  // Waits at most `timeout_ms` (-1: without end) for input, and hands what
  // came to the server.
  void Read(int timeout_ms) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&in, 1, timeout_ms);
    if (ready <= 0) return;
    char buffer[65536];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
      open_ = false;
      return;
    }
    frames_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
    while (std::optional<lsp::Frame> frame = frames_.Next()) server_.Receive(*frame);
  }
  bool Open() const { return open_; }

 private:
  lsp::LanguageServer& server_;
  lsp::FrameReader frames_;
  bool open_ = true;
};

}  // namespace

std::string LspHelp() {
  return "usage: qorvex lsp\n\n"
         "A language server for editors, on standard input and output (JSON-RPC 2.0\n"
         "with Content-Length framing). It measures the projects of the workspace\n"
         "folders as the editor has their files, and answers with diagnostics for the\n"
         "values above the limits of .qorvex-limits, code lenses with each procedure's\n"
         "numbers, hovers, document symbols and the call hierarchy. Settings\n"
         "(initializationOptions or workspace/didChangeConfiguration, under \"qorvex\"):\n"
         "project, encoding, baseline, lensColumns. Logs go to standard error.\n\n" +
         ExitStatusLines({
             {0, "ended by exit after shutdown"},
             {1, "ended by exit without shutdown, or the input ended first"},
             {2, "wrong usage"},
         });
}

int RunLsp(const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    return WriteOutput("", LspHelp());
  }
  if (!args.empty()) {
    PrintUsageError("lsp takes no options or operands, not '" + args[0] + "'");
    return kExitUsage;
  }
  std::signal(SIGPIPE, SIG_IGN);
  lsp::LanguageServer server([](const std::string& body) { WriteAll(lsp::FramedMessage(body)); });
  InputReader input(server);
  while (!server.ExitStatus()) {
    if (!input.Open()) {
      server.InputEnded();
      break;
    }
    const std::optional<lsp::LanguageServer::Clock::time_point> due = server.MeasurementDue();
    const auto now = lsp::LanguageServer::Clock::now();
    if (due && *due <= now) {
      server.Measure([&input] {
        if (input.Open()) input.Read(0);
      });
      continue;
    }
    int timeout = -1;
    if (due) {
      timeout = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(*due - now).count() + 1);
    }
    input.Read(timeout);
  }
  return *server.ExitStatus();
}

}  // namespace qorvex::cli
