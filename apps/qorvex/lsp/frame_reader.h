// The framing of the language server protocol on a byte stream: a header of
// "Name: value" lines, each ended by CR LF, an empty line, then exactly
// Content-Length bytes of body. Bytes arrive in pieces of any size; a frame
// may be split across reads and one read may hold several.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorvex::lsp {

struct Frame {
  std::string body;     // the message, when the header could be read
  std::string problem;  // why not: the header is malformed or too large
};

class FrameReader {
 public:
  // The most a header or a body may hold; a larger body is skipped unread.
  static constexpr size_t kMaxHeader = 64 * 1024;
  static constexpr size_t kMaxBody = 64 * 1024 * 1024;

  void Feed(std::string_view bytes);
  // The next complete frame, in the order fed; none until one is complete.
  // A frame with a problem has no body, and reading goes on after it.
  std::optional<Frame> Next();

 private:
  std::string buffer_;
  size_t start_ = 0;        // where the unread bytes of buffer_ begin
  size_t skip_ = 0;         // bytes of a refused body still to drop
  std::optional<size_t> length_;  // the body length of the header read
};

// `body` with its header, ready to write.
std::string FramedMessage(std::string_view body);

}  // namespace qorvex::lsp
