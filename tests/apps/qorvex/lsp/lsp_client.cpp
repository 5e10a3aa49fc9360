/*
 * Starts a server program as a child process and talks to it over two pipes, one message at a
 * time. Outgoing bodies get a length header and go to the child's input; what comes back gathers
 * in a buffer from which whole bodies are cut. The usual order is send, take answers, wait for the
 * end, then read what was written to standard error.
 */
#include "tests/apps/qorvex/lsp/lsp_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace qorvex::testing {

// The length counts bytes, not characters: "{}" becomes "Content-Length: 2", a blank line and the
// two bytes.
std::string Framed(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

LspClient::LspClient(const std::string& program) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  const std::string errors = scratch_.path() + "/err";
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) {
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (err < 0 || dup2(in[0], STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0 ||
        dup2(err, STDERR_FILENO) < 0) {
      _exit(126);
    }
    // The child must not keep in[1], or it would never see its own input end.
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), "lsp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
  // Writing to a server that has ended then fails in write() and throws, instead of killing the
  // test.
  signal(SIGPIPE, SIG_IGN);
}

LspClient::~LspClient() {
  if (input_ >= 0) close(input_);
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (output_ >= 0) close(output_);
}

void LspClient::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(input_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) throw std::runtime_error("the server takes no more input");
    done += static_cast<size_t>(n);
  }
}

void LspClient::Send(const std::string& body) { Write(Framed(body)); }

void LspClient::CloseInput() {
  close(input_);
  input_ = -1;
}

std::string LspClient::Next(double seconds) {
  using Clock = std::chrono::steady_clock;
  // The deadline is fixed once, so a message arriving in pieces gets no extra time.
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  for (;;) {
    // The server writes exactly "Content-Length: N\r\n\r\n" before each body.
    const size_t header_end = read_.find("\r\n\r\n");
    if (header_end != std::string::npos) {
      // "Content-Length: " is 16 characters long; what follows up to the blank line is the number.
      const size_t length = std::stoul(read_.substr(16, header_end - 16));
      if (read_.size() >= header_end + 4 + length) {
        std::string body = read_.substr(header_end + 4, length);
        read_.erase(0, header_end + 4 + length);
        return body;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return {};
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return {};
    char buffer[65536];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) return {};
    read_.append(buffer, static_cast<size_t>(n));
  }
}

// The time limit applies to each message anew, not to the whole search.
std::string LspClient::NextStartingWith(const std::string& start, double seconds) {
  for (;;) {
    std::string body = Next(seconds);
    if (body.empty() || body.starts_with(start)) return body;
  }
}

int LspClient::Wait() {
  int status = 0;
  // A server that does not end within 20 seconds is ended.
  for (int k = 0; k < 2000 && waitpid(child_, &status, WNOHANG) == 0; ++k) usleep(10000);
  // If the loop already collected the child, this call returns -1 and leaves status as it was.
  if (waitpid(child_, &status, WNOHANG) == 0) {
    kill(child_, SIGKILL);
    waitpid(child_, &status, 0);
  }
  // Keeps the destructor from signalling a process id that is no longer ours.
  child_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string LspClient::Errors() const { return ReadFile(scratch_.path() + "/err"); }

}  // namespace qorvex::testing
