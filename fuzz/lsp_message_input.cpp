// The bytes as what an editor sends the language server: cut into frames
// (in pieces whose size the first byte chooses, so that a frame is split
// across reads), each frame's message read and handled by a server with no
// measurement run (a server measures only when its loop says so); the bytes
// are also read whole as one message.
#include <string>

#include "apps/qorvex/lsp/frame_reader.h"
#include "apps/qorvex/lsp/json_rpc.h"
#include "apps/qorvex/lsp/language_server.h"
#include "fuzz/broken_invariant.h"
#include "fuzz/fuzz_inputs.h"

namespace qorvex::fuzz {

void ReadLspMessages(std::string_view bytes) {
  lsp::ReadMessage(bytes);
  lsp::LanguageServer server([](const std::string& body) {
    // Every answer is a message of its own that reads back as one.
    Require(lsp::ReadMessage(body).message.has_value(), "an answer that reads as no message");
  });
  const size_t piece = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 64 + 1;
  lsp::FrameReader frames;
  for (size_t at = 0; at < bytes.size(); at += piece) {
    frames.Feed(bytes.substr(at, piece));
    while (std::optional<lsp::Frame> frame = frames.Next()) server.Receive(*frame);
  }
}

}  // namespace qorvex::fuzz
