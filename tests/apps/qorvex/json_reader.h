// A json reader for the tests: parses a document into values, so that a
// test checks the output's structure as a json parser sees it. It is apart
// from the product's reader (report/text/json_document.h) on purpose: a
// fault in that one must not hide itself by reading its own output back.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qorvex::testing {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue>;

struct JsonValue {
  // null, true/false, a number, a string (UTF-8), an array, an object.
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      value;

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
  bool IsNumber() const { return std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<JsonArray>>(value); }
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<JsonObject>>(value); }
  double Number() const { return std::get<double>(value); }
  const std::string& String() const { return std::get<std::string>(value); }
  const JsonArray& Array() const { return *std::get<std::shared_ptr<JsonArray>>(value); }
  const JsonObject& Object() const { return *std::get<std::shared_ptr<JsonObject>>(value); }
  // The member `name` of an object; a failed test and null when there is none.
  const JsonValue& operator[](const std::string& name) const;
};

// The document `text`; none, with the reason in `problem`, when it is not
// json (trailing text included).
std::optional<JsonValue> ParseJson(const std::string& text, std::string& problem);

// The document `text`; a failed test, naming the reason and the text, and
// null when it is not json.
JsonValue Parsed(const std::string& text);

}  // namespace qorvex::testing
