/*
 * Turns the body of a frame into a typed message, or into the error, text and id to answer with,
 * and builds outgoing messages by joining strings. Ids are kept as json text from reading to
 * writing, so an answer repeats them without knowing their type. ReadMessage checks in a fixed
 * order, and the first failure decides the outcome.
 */
#include "apps/qorvex/lsp/json_rpc.h"

#include "report/text/json_text.h"
#include "source/utf.h"

namespace qorvex::lsp {
namespace {

// A string is quoted again, so the number 7 and the string "7" stay different ids. A number that
// is not whole gives none.
std::optional<std::string> IdText(const cli::JsonNode& id) {
  if (id.kind == cli::JsonNode::Kind::kNumber && id.integer) return id.text;
  if (id.kind == cli::JsonNode::Kind::kString) return JsonText(id.text);
  return std::nullopt;
}

}  // namespace

ReadOutcome ReadMessage(std::string_view body) {
  ReadOutcome outcome;
  int64_t line = 0;
  std::optional<cli::JsonNode> root = cli::ReadJsonDocument(body, outcome.problem, line);
  if (!root) {
    outcome.problem = "no json: " + outcome.problem;
    return outcome;
  }
  // The body is json from here on, so a failure below is an invalid request and no longer a parse
  // error.
  outcome.error = kInvalidRequest;
  if (root->kind != cli::JsonNode::Kind::kObject) {
    outcome.problem = "a message is a json object";
    return outcome;
  }
  const cli::JsonNode* const id = root->Member("id");
  std::optional<std::string> id_text;
  if (id != nullptr && id->kind != cli::JsonNode::Kind::kNull) {
    id_text = IdText(*id);
    if (!id_text) {
      outcome.problem = "an id is a whole number or a string";
      return outcome;
    }
    // Stored before the version and method are checked, so that their errors can be answered under
    // the request's own id.
    outcome.id = *id_text;
  }
  const cli::JsonNode* const version = root->Member("jsonrpc");
  if (version == nullptr || version->kind != cli::JsonNode::Kind::kString ||
      version->text != "2.0") {
    outcome.problem = "not a JSON-RPC 2.0 message";
    return outcome;
  }
  Message message;
  const cli::JsonNode* const method = root->Member("method");
  if (method == nullptr) {
    // A response's id is null when the request it answers could not be read.
    if (root->Member("result") == nullptr && root->Member("error") == nullptr) {
      outcome.problem = "a message without method, result or error";
      return outcome;
    }
    message.kind = Message::Kind::kResponse;
    message.id = id_text.value_or("null");
    outcome.message = std::move(message);
    return outcome;
  }
  if (method->kind != cli::JsonNode::Kind::kString) {
    outcome.problem = "a method is a string";
    return outcome;
  }
  // The id alone separates the two; a null id counts as none and makes a notification.
  message.kind = id_text ? Message::Kind::kRequest : Message::Kind::kNotification;
  message.id = id_text.value_or("null");
  message.method = method->text;
  for (cli::JsonMember& member : root->members) {
    // Moved out of the tree to avoid a copy; of several "params" members the last one stays.
    if (member.name == "params") message.params = std::move(member.value);
  }
  outcome.message = std::move(message);
  return outcome;
}

std::string JsonText(std::string_view text) { return cli::JsonString(FromUtf8(text)); }

// The id and the result are pasted in unescaped, so both must already be json text, as params must
// be below. Method names and error messages are plain text and get quoted by their builders.
std::string ResultJson(const std::string& id, const std::string& result) {
  return "{\"jsonrpc\":\"2.0\",\"id\":" + id + ",\"result\":" + result + "}";
}

std::string ErrorJson(const std::string& id, ErrorCode code, const std::string& message) {
  return "{\"jsonrpc\":\"2.0\",\"id\":" + id + ",\"error\":{\"code\":" +
         std::to_string(static_cast<int>(code)) + ",\"message\":" + JsonText(message) + "}}";
}

std::string NotificationJson(std::string_view method, const std::string& params) {
  return "{\"jsonrpc\":\"2.0\",\"method\":" + JsonText(method) + ",\"params\":" + params + "}";
}

std::string RequestJson(const std::string& id, std::string_view method, const std::string& params) {
  return "{\"jsonrpc\":\"2.0\",\"id\":" + id + ",\"method\":" + JsonText(method) +
         ",\"params\":" + params + "}";
}

}  // namespace qorvex::lsp
