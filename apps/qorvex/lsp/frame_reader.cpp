/*
 * Cuts a byte stream into frames and writes the same framing for output. Fed bytes are appended to
 * a buffer, and a call of Next takes at most one frame off its front. The read position, the
 * length from the header last read and the count of bytes still to drop carry the state between
 * calls, so a frame may break off anywhere. Input that can't be read comes out as a frame with a
 * problem, not as an exception.
 */
#include "apps/qorvex/lsp/frame_reader.h"

#include <algorithm>
#include <charconv>

namespace qorvex::lsp {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    char x = a[k], y = b[k];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The Content-Length of a header (its lines without the final empty one);
// none, with the reason, when it has none, a line without a colon, or a
// length that is no decimal number.
std::optional<size_t> ContentLength(std::string_view header, std::string& problem) {
  std::optional<size_t> length;
  while (!header.empty()) {
    const size_t end = header.find("\r\n");
    const std::string_view line = header.substr(0, end);
    header.remove_prefix(end == std::string_view::npos ? header.size() : end + 2);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      problem = "header line without a colon";
      return std::nullopt;
    }
    // Other headers are passed over. A repeated Content-Length is accepted, and the last one
    // counts.
    if (!SameIgnoringAsciiCase(Trimmed(line.substr(0, colon)), "Content-Length")) continue;
    const std::string_view value = Trimmed(line.substr(colon + 1));
    size_t n = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be digits: "12a" stops from_chars before the end, and a number too
    // large for size_t sets ec.
    if (value.empty() || ec != std::errc() || ptr != value.data() + value.size()) {
      problem = "Content-Length is not a number";
      return std::nullopt;
    }
    length = n;
  }
  if (!length) problem = "header without Content-Length";
  return length;
}

}  // namespace

void FrameReader::Feed(std::string_view bytes) {
  const size_t dropped = std::min(skip_, bytes.size());
  skip_ -= dropped;
  bytes.remove_prefix(dropped);
  // The bytes read are dropped once half the buffer is behind us.
  if (start_ > 0 && start_ * 2 >= buffer_.size()) {
    // Waiting for half keeps copying cheap: with start_ at 60 of 100 bytes, 40 are moved to drop
    // 60.
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<Frame> FrameReader::Next() {
  if (skip_ > 0) return std::nullopt;
  const std::string_view unread = std::string_view(buffer_).substr(start_);
  if (!length_) {
    const size_t end = unread.find(kHeaderEnd);
    if (end == std::string_view::npos) {
      if (unread.size() <= kMaxHeader) return std::nullopt;
      buffer_.clear();
      start_ = 0;
      return Frame{{}, "header larger than " + std::to_string(kMaxHeader) + " bytes"};
    }
    std::string problem;
    const std::optional<size_t> length = ContentLength(unread.substr(0, end), problem);
    // The header is consumed before its length is judged, so a malformed one is reported once and
    // the next call starts behind it.
    start_ += end + kHeaderEnd.size();
    if (!length) return Frame{{}, problem};
    if (*length > kMaxBody) {
      // Dropped as it comes, never held.
      const size_t here = std::min(*length, buffer_.size() - start_);
      start_ += here;
      // With 10 MiB of a 70 MiB body in the buffer, those are passed over now and Feed drops the
      // other 60 MiB.
      skip_ = *length - here;
      return Frame{{}, "message larger than " + std::to_string(kMaxBody) + " bytes"};
    }
    length_ = length;
  }
  // length_ stays set while the body is incomplete, so later calls don't parse the header again.
  if (buffer_.size() - start_ < *length_) return std::nullopt;
  Frame frame{buffer_.substr(start_, *length_), {}};
  start_ += *length_;
  length_.reset();
  return frame;
}

std::string FramedMessage(std::string_view body) {
  std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  out.append(body);
  return out;
}

}  // namespace qorvex::lsp
