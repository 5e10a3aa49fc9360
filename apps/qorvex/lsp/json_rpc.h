// JSON-RPC 2.0 messages as the language server protocol sends them: reading
// a frame's body into a request, a notification or a response, and writing
// the server's answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/text/json_document.h"

namespace qorvex::lsp {

// The protocol's error codes.
enum ErrorCode : int {
  kParseError = -32700,
  kInvalidRequest = -32600,
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  kInternalError = -32603,
  kServerNotInitialized = -32002,
  kRequestCancelled = -32800,
};

struct Message {
  enum class Kind { kRequest, kNotification, kResponse };
  Kind kind = Kind::kNotification;
  std::string id;  // a request's or response's id as json text ("7", "\"a\"")
  std::string method;
  cli::JsonNode params;  // null when the message has none
};

struct ReadOutcome {
  std::optional<Message> message;
  // When there is no message: the error to answer with, its text, and the
  // id to answer ("null" when none could be read).
  ErrorCode error = kParseError;
  std::string problem;
  std::string id = "null";
};

ReadOutcome ReadMessage(std::string_view body);

// `text` (UTF-8) as a json string.
std::string JsonText(std::string_view text);

std::string ResultJson(const std::string& id, const std::string& result);
std::string ErrorJson(const std::string& id, ErrorCode code, const std::string& message);
std::string NotificationJson(std::string_view method, const std::string& params);
std::string RequestJson(const std::string& id, std::string_view method, const std::string& params);

}  // namespace qorvex::lsp
