// The protocol's pieces alone: frames read from pieces of any size, messages
// told apart, positions counted in UTF-16 code units, file URIs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qorvex/lsp/file_uri.h"
#include "apps/qorvex/lsp/frame_reader.h"
#include "apps/qorvex/lsp/json_rpc.h"
#include "apps/qorvex/lsp/text_positions.h"

namespace qorvex::lsp {
namespace {

// What the reader makes of `stream` fed in pieces of `piece` bytes: each
// frame's body, or "!" and its problem.
std::vector<std::string> FramesOf(const std::string& stream, size_t piece) {
  FrameReader reader;
  std::vector<std::string> frames;
  // The piece size must be at least 1, or the loop would never advance. The last piece may be
  // shorter, since substr stops at the end of the stream.
  for (size_t at = 0; at < stream.size(); at += piece) {
    reader.Feed(std::string_view(stream).substr(at, piece));
    // Drained after each piece, because one piece can complete several frames, and most small
    // pieces complete none.
    while (std::optional<Frame> frame = reader.Next()) {
      frames.push_back(frame->problem.empty() ? frame->body : "!" + frame->problem);
    }
  }
  return frames;
}

TEST(FrameReaderTest, FramesComeWholeHoweverTheBytesArrive) {
  // The middle frame spells its header name in lower case and carries a second header. The last
  // body is 10 bytes but 9 characters, since "Ü" takes two bytes in UTF-8, so a length counted in
  // characters would cut it short.
  const std::string stream = FramedMessage("{\"a\":1}") +
                             "content-length: 2\r\nContent-Type: x\r\n\r\n[]" +
                             FramedMessage("{\"b\":\"\xc3\x9c\"}");
  const std::vector<std::string> expected{"{\"a\":1}", "[]", "{\"b\":\"\xc3\x9c\"}"};
  // Size 1 splits the stream at every point, also inside a line end and between the two bytes of
  // "Ü"; the largest size delivers all three frames in a single Feed.
  for (size_t piece = 1; piece <= stream.size(); ++piece) {
    EXPECT_EQ(FramesOf(stream, piece), expected) << "pieces of " << piece;
  }
}

TEST(FrameReaderTest, ABadHeaderIsReportedAndTheNextFrameRead) {
  const std::string next = FramedMessage("{}");
  struct Case {
    std::string header;
    std::string problem;
  } cases[] = {
      {"Content-Type: x\r\n\r\n", "!header without Content-Length"},
      {"Content-Length: 1x\r\n\r\n", "!Content-Length is not a number"},
      {"Content-Length: -1\r\n\r\n", "!Content-Length is not a number"},
      {"garbage\r\n\r\n", "!header line without a colon"},
  };
  for (const Case& c : cases) {
    // Reading resumes after the blank line that ends the bad header: one problem, then the good
    // frame. Pieces of 3 bytes make the header arrive in parts.
    EXPECT_EQ(FramesOf(c.header + next, 3), (std::vector<std::string>{c.problem, "{}"}))
        << c.header;
  }
}

TEST(FrameReaderTest, AnOversizedBodyIsSkippedUnheld) {
  const size_t size = FrameReader::kMaxBody + 10;
  FrameReader reader;
  reader.Feed("Content-Length: " + std::to_string(size) + "\r\n\r\nabc");
  // The problem is reported once the header is read, with only three bytes of the body fed.
  std::optional<Frame> frame = reader.Next();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->problem, "message larger than 67108864 bytes");
  const std::string chunk(1 << 20, 'x');
  // The "abc" sent along with the header already counts as body.
  size_t left = size - 3;
  while (left > 0) {
    const size_t n = std::min(left, chunk.size());
    reader.Feed(std::string_view(chunk).substr(0, n));
    left -= n;
    // The rest of the body yields nothing, neither a frame nor a second report of the problem.
    EXPECT_FALSE(reader.Next());
  }
  // The skip has to end exactly at the announced length: a byte more or less would spoil this
  // header.
  reader.Feed(FramedMessage("{}"));
  frame = reader.Next();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->body, "{}");
}

TEST(JsonRpcTest, MessagesAreToldApart) {
  struct Case {
    std::string body;
    std::string read;  // kind, id and method, or the error code and id answered
  } cases[] = {
      {R"({"jsonrpc":"2.0","id":7,"method":"m","params":{"x":1}})", "request 7 m"},
      {R"({"jsonrpc":"2.0","id":"a\"b","method":"m"})", "request \"a\\\"b\" m"},
      {R"({"jsonrpc":"2.0","method":"n"})", "notification null n"},
      {R"({"jsonrpc":"2.0","id":3,"result":null})", "response 3 "},
      {R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700}})", "response null "},
      {R"({"jsonrpc":"2.0","id":3,"method":)", "error -32700 null"},
      {R"([{"jsonrpc":"2.0","method":"n"}])", "error -32600 null"},
      {R"({"id":4,"method":"m"})", "error -32600 4"},
      {R"({"jsonrpc":"2.0","id":1.5,"method":"m"})", "error -32600 null"},
      {R"({"jsonrpc":"2.0","id":5,"method":3})", "error -32600 5"},
      {R"({"jsonrpc":"2.0"})", "error -32600 null"},
  };
  for (const Case& c : cases) {
    const ReadOutcome outcome = ReadMessage(c.body);
    std::string read;
    if (outcome.message) {
      // Indexed by the numeric value of the message's kind, so the order here must follow that of
      // the enum.
      const char* kinds[] = {"request", "notification", "response"};
      read = std::string(kinds[static_cast<int>(outcome.message->kind)]) + " " +
             outcome.message->id + " " + outcome.message->method;
    } else {
      // The id is JSON text, so a string keeps its quotes and escapes. An unusable id such as 1.5
      // is answered as null, while a usable one survives other errors, as 4 does without
      // "jsonrpc".
      read = "error " + std::to_string(outcome.error) + " " + outcome.id;
    }
    EXPECT_EQ(read, c.read) << c.body;
  }
  EXPECT_EQ(ReadMessage(R"({"jsonrpc":"2.0","id":7,"method":"m","params":{"x":1}})")
                .message->params.Member("x")
                ->text,
            "1");
}

TEST(TextPositionsTest, CharactersAreUtf16CodeUnits) {
  // "Ü" is one unit, "数" one, "𝔸" two (a surrogate pair); lines end in
  // CR LF, LF or CR.
  const std::u16string text = u"a\r\nÜ数𝔸x\nb\rc";
  struct Case {
    Position at;
    size_t offset;
  } cases[] = {
      {{0, 0}, 0}, {{0, 5}, 1},  {{1, 0}, 3},  {{1, 2}, 5},  {{1, 4}, 7},
      {{1, 5}, 8}, {{1, 99}, 8}, {{2, 1}, 10}, {{3, 0}, 11}, {{3, 1}, 12},
      {{9, 0}, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OffsetOf(text, c.at), c.offset) << c.at.line << ":" << c.at.character;
  }
  std::u16string edited = text;
  // Offsets 5 to 7: both halves of the surrogate pair give way to one unit.
  ApplyChange(edited, Range{{1, 2}, {1, 4}}, u"Ö");
  EXPECT_EQ(edited, u"a\r\nÜ数Öx\nb\rc");
  // A range whose start lies after its end is taken as if swapped: offsets 8 and 1 delete
  // everything between "a" and "b".
  ApplyChange(edited, Range{{2, 0}, {0, 1}}, u"");
  EXPECT_EQ(edited, u"ab\rc");
  // Without a range the new text replaces the whole document.
  ApplyChange(edited, std::nullopt, u"neu");
  EXPECT_EQ(edited, u"neu");
}

TEST(FileUriTest, PathsAndBack) {
  struct Case {
    std::string uri;
    std::optional<std::string> path;
  } cases[] = {
      {"file:///work/a%20b/%C3%9C.bas", "/work/a b/\xc3\x9c.bas"},
      {"FILE://localhost/x.bas", "/x.bas"},
      {"file:///c%3A/Projekt/x.bas", "c:/Projekt/x.bas"},
      {"file:///x.bas?query#part", "/x.bas"},
      {"file://server/x.bas", std::nullopt},
      {"untitled:Untitled-1", std::nullopt},
      {"file:///a%00b", std::nullopt},
      {"file:///a%zz", "/a%zz"},
  };
  // No path comes back for another host, another scheme or an encoded NUL, whereas a malformed
  // escape such as %zz stays as it is. A drive letter loses the slash before it.
  for (const Case& c : cases) EXPECT_EQ(PathOfFileUri(c.uri), c.path) << c.uri;
  // The "#" must be escaped on the way out, or reading the URI back would drop it and the rest as
  // a fragment.
  const std::string path = "/tmp/Ü 数/#x.bas";
  EXPECT_EQ(PathOfFileUri(FileUriOf(path)), path);
}

}  // namespace
}  // namespace qorvex::lsp
