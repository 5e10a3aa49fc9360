// A recursive descent json parser (RFC 8259), strict about what it accepts.
#include "tests/apps/qorvex/json_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qorvex::testing {
namespace {

// Turns a text into a JsonValue in one pass. Document is the entry: it calls Value, which looks at
// the next character and hands over to Object, Array, String or Number, and the first two call
// Value again for their contents. They share the cursor at_, which just moves forward, and
// problem_, which once set makes the results empty all the way up. A parser therefore serves for a
// single document.
class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  std::optional<JsonValue> Document(std::string& problem) {
    std::optional<JsonValue> value = Value();
    SkipBlanks();
    // For "[] x" the array ends at 2, the blank is skipped and the x is reported at 3.
    if (value && at_ != text_.size()) Fail("text after the document");
    if (!problem_.empty()) {
      problem = problem_ + " at " + std::to_string(at_);
      return std::nullopt;
    }
    return value;
  }

 private:
  // The first reason wins. Callers may fail again while the recursion unwinds, as Object does with
  // ": expected" after a bad name, and must not hide the cause.
  void Fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
  }
  void SkipBlanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string::npos)
      ++at_;
  }
  // Skips blanks even when the character is not there, so a caller can try one character after
  // another.
  bool Take(char c) {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Needs at_ within the text, which Value has checked. It does not look behind the word: in nullx
  // the x is left for the caller to refuse.
  bool Word(const std::string& word) {
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }

  std::optional<JsonValue> Value() {
    // Depth counts the Value calls in progress, so the 201st nested one fails and the recursion
    // stays bounded.
    if (++depth_ > 200) Fail("too deep");
    SkipBlanks();
    std::optional<JsonValue> value;
    // Also taken after "too deep"; Fail then keeps the earlier reason and nothing more is parsed.
    if (!problem_.empty() || at_ >= text_.size()) {
      Fail("value expected");
    } else if (text_[at_] == '{') {
      value = Object();
    } else if (text_[at_] == '[') {
      value = Array();
    } else if (text_[at_] == '"') {
      if (std::optional<std::string> s = String()) value = JsonValue{*s};
    } else if (Word("null")) {
      value = JsonValue{nullptr};
    } else if (Word("true")) {
      value = JsonValue{true};
    } else if (Word("false")) {
      value = JsonValue{false};
    } else {
      value = Number();
    }
    --depth_;
    // Some failures, such as "bad fraction" or "] expected", are noted without returning at once.
    // This check discards the value that came with them.
    return problem_.empty() ? value : std::nullopt;
  }

  std::optional<JsonValue> Number() {
    const size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const size_t digits = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    // Needs a digit and refuses leading zeros. For 01, digits is 0 and at_ is 2, which is beyond
    // digits + 1; for -0.5 they are 1 and 2, which passes.
    if (at_ == digits || (text_[digits] == '0' && at_ > digits + 1)) {
      Fail("bad number");
      return std::nullopt;
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      const size_t fraction = ++at_;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
      if (at_ == fraction) Fail("bad fraction");
    }
    return JsonValue{std::strtod(text_.substr(start, at_ - start).c_str(), nullptr)};
  }

  std::optional<std::string> String() {
    std::string out;
    ++at_;  // the opening quote
    while (at_ < text_.size() && text_[at_] != '"') {
      const char c = text_[at_++];
      if (static_cast<unsigned char>(c) < 0x20) {
        Fail("control character in a string");
        return std::nullopt;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character leaves the loop and is reported below as an unended
      // string.
      if (at_ >= text_.size()) break;
      const char e = text_[at_++];
      // The two texts run in parallel: n is at index 5 in simple, and meant has the line feed at
      // 5.
      const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
      if (const size_t k = simple.find(e); k != std::string_view::npos) {
        out += meant[k];
      } else if (e == 'u' && at_ + 4 <= text_.size()) {
        const unsigned code = std::stoul(text_.substr(at_, 4), nullptr, 16);
        at_ += 4;
        // UTF-8 of a unit of the basic plane; surrogates are kept as units.
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          // For 00dc the upper bits give c3 and the lower six give 9c.
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
      } else {
        Fail("bad escape");
        return std::nullopt;
      }
    }
    if (at_ >= text_.size()) {
      Fail("unended string");
      return std::nullopt;
    }
    ++at_;
    return out;
  }

  std::optional<JsonValue> Array() {
    auto array = std::make_shared<JsonArray>();
    ++at_;
    if (!Take(']')) {
      do {
        // A comma always asks for another item, so [1,] fails: Value meets the ] and ends up in
        // Number with "bad number".
        std::optional<JsonValue> item = Value();
        if (!item) return std::nullopt;
        array->push_back(std::move(*item));
      } while (Take(','));
      if (!Take(']')) Fail("] expected");
    }
    return JsonValue{array};
  }

  std::optional<JsonValue> Object() {
    auto object = std::make_shared<JsonObject>();
    ++at_;
    if (!Take('}')) {
      do {
        SkipBlanks();
        // String steps over its first character unchecked, so the quote must be verified here.
        if (at_ >= text_.size() || text_[at_] != '"') {
          Fail("member name expected");
          return std::nullopt;
        }
        std::optional<std::string> name = String();
        if (!name || !Take(':')) {
          Fail(": expected");
          return std::nullopt;
        }
        std::optional<JsonValue> member = Value();
        if (!member) return std::nullopt;
        // A map would silently keep one of two members with the same name; emplace tells that the
        // name was taken, and the document is refused.
        if (!object->emplace(*name, std::move(*member)).second) Fail("member twice: " + *name);
      } while (Take(','));
      if (!Take('}')) Fail("} expected");
    }
    return JsonValue{object};
  }

  // A reference, not a copy: the text must outlive the parser, as it does within ParseJson.
  const std::string& text_;
  size_t at_ = 0;
  int depth_ = 0;
  std::string problem_;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& name) const {
  // Static, since a reference to it is returned. A further [] on it reports another failed test
  // instead of reading freed memory.
  static const JsonValue none{nullptr};
  if (!IsObject()) {
    ADD_FAILURE() << "no object, looking for " << name;
    return none;
  }
  const auto found = Object().find(name);
  if (found == Object().end()) {
    ADD_FAILURE() << "no member " << name;
    return none;
  }
  return found->second;
}

std::optional<JsonValue> ParseJson(const std::string& text, std::string& problem) {
  // On success problem is left as it was, so callers should look at the returned optional first.
  return Parser(text).Document(problem);
}

JsonValue Parsed(const std::string& text) {
  std::string problem;
  const std::optional<JsonValue> document = ParseJson(text, problem);
  EXPECT_TRUE(document) << problem << "\n" << text;
  return document.value_or(JsonValue{});
}

}  // namespace qorvex::testing
