// Reading a json document into a tree whose values know their line, so that
// a message about a file the command reads (a baseline) can say where.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::cli {

struct JsonMember;

struct JsonNode {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  int64_t line = 1;  // where the value begins
  bool boolean = false;
  // A number's value, when it is a whole number within int64_t.
  std::optional<int64_t> integer;
  std::string text;  // a string's UTF-8, a number's digits as written
  std::vector<JsonNode> items;
  std::vector<JsonMember> members;  // in the order written

  // The member `name` of an object; none when there is none.
  const JsonNode* Member(std::string_view name) const;
};

// One member of an object. Its own type, not a pair: a pair cannot hold the
// node type before that is complete.
struct JsonMember {
  std::string name;
  JsonNode value;
};

// Takes the items of the arrays at nesting depth `depth` (the document's
// value is at depth 0) as each is read, so that the tree never holds them
// all: a reader of many entries keeps only what it makes of them. Such an
// array's node has no items; its `integer` numbers it among those arrays,
// from 0 in the order they begin.
struct JsonItemSink {
  int depth = 0;
  // `member` names the array in its object (empty within an array), `array`
  // is its number. False, with the reason in `problem` and its line in
  // `line`, ends the reading.
  std::function<bool(std::string_view member, int64_t array, JsonNode&& item,
                     std::string& problem, int64_t& line)>
      take;
};

// The document `text`; none, with the reason in `problem` and its line in
// `line`, when it is no json (text after the value, more than 100 levels
// of nesting, a \u escape of half a surrogate pair, a member's name twice in
// one object and bytes that are no UTF-8 included).
std::optional<JsonNode> ReadJsonDocument(std::string_view text, std::string& problem,
                                         int64_t& line, const JsonItemSink* sink = nullptr);

}  // namespace qorvex::cli
