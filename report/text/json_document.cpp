// A recursive-descent json reader (RFC 8259).
#include "report/text/json_document.h"

#include <charconv>
#include <unordered_set>

#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// One forward pass over the text builds the tree. Value looks at the next character and hands over
// to Object, Array, String or Number, and the first two come back to it for what they hold. All of
// them share the cursor, the line count and the first problem, and a failure travels straight up
// to Document, which then gives no tree. With a sink, the items of arrays at its depth go to the
// callback instead of the tree.
constexpr int kDeepestNesting = 100;

class Reader {
 public:
  Reader(std::string_view text, const JsonItemSink* sink) : text_(text), sink_(sink) {}

  std::optional<JsonNode> Document() {
    JsonNode node;
    if (!Value(node, 0)) return std::nullopt;
    SkipBlanks();
    if (at_ != text_.size()) return Fail("text after the json value");
    return node;
  }

  const std::string& problem() const { return problem_; }
  int64_t line() const { return line_; }

 private:
  // The first problem stays, being nearest the cause. Document returns the nullopt itself; the
  // bool methods write `Fail(...), false`, as nullopt does not convert to bool.
  std::nullopt_t Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
    return std::nullopt;
  }

  // Line feeds are counted only here, which is enough because String refuses a raw one. "\r\n"
  // counts once, a lone '\r' not at all.
  void SkipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++at_;
    }
  }

  // A mismatch moves nothing, so callers can try one word after another. At the end of the text
  // substr gives an empty view, which simply does not match.
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Value(JsonNode& node, int depth, std::string_view member = {}) {
    SkipBlanks();
    // Taken behind the blanks, so that it is the line of the value's first character, not of the
    // ':' or ',' before it.
    node.line = line_;
    if (at_ == text_.size()) return Fail("the document ends where a value should be"), false;
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      // This bounds the recursion and with it the stack: containers at depths 0 to 99 are read,
      // one at depth 100 is refused, while a plain value there still passes.
      if (depth >= kDeepestNesting) return Fail("nested too deeply"), false;
      return c == '{' ? Object(node, depth) : Array(node, depth, member);
    }
    if (c == '"') {
      node.kind = JsonNode::Kind::kString;
      return String(node.text);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Number(node);
    if (Literal("true") || Literal("false")) {
      node.kind = JsonNode::Kind::kBool;
      node.boolean = c == 't';
      return true;
    }
    // Nothing to set: callers pass a fresh node, whose kind is already kNull.
    if (Literal("null")) return true;
    return Fail("no json value here"), false;
  }

  bool Object(JsonNode& node, int depth) {
    node.kind = JsonNode::Kind::kObject;
    std::unordered_set<std::string> many;
    ++at_;
    SkipBlanks();
    if (Literal("}")) return true;
    for (;;) {
      SkipBlanks();
      // After a ',' this also refuses a closing brace, so {"a":1,} is an error.
      if (at_ == text_.size() || text_[at_] != '"') return Fail("a member's name expected"), false;
      std::string name;
      if (!String(name)) return false;
      SkipBlanks();
      if (!Literal(":")) return Fail("':' expected after a member's name"), false;
      // Asked before the value is read, so a repeated name fails without its value being parsed.
      if (Holds(node, name, many)) return Fail("the member \"" + EchoedValue(name) + "\" twice"), false;
      JsonNode value;
      // The value's reader gets `name` as a view, so the name may be moved into the member only
      // afterwards.
      if (!Value(value, depth + 1, name)) return false;
      node.members.push_back({std::move(name), std::move(value)});
      SkipBlanks();
      if (Literal("}")) return true;
      if (!Literal(",")) return Fail("',' or '}' expected"), false;
    }
  }

  // Whether the object has a member of that name: most have a few, looked
  // through; a hostile one may have many, which `many` keeps linear.
  static bool Holds(const JsonNode& object, const std::string& name,
                    std::unordered_set<std::string>& many) {
    constexpr size_t kLookedThrough = 16;
    if (object.members.size() < kLookedThrough) {
      for (const JsonMember& m : object.members) {
        if (m.name == name) return true;
      }
      return false;
    }
    // Filled once, when the 17th name is looked up with 16 members present. From then on the
    // insert below both tests a name and records it.
    if (many.empty()) {
      for (const JsonMember& m : object.members) many.insert(m.name);
    }
    return !many.insert(name).second;
  }

  bool Array(JsonNode& node, int depth, std::string_view member) {
    node.kind = JsonNode::Kind::kArray;
    // Arrays inside a taken array lie deeper, so they are built whole as part of its items.
    const bool taken = sink_ != nullptr && sink_->depth == depth;
    if (taken) node.integer = arrays_taken_++;
    ++at_;
    SkipBlanks();
    if (Literal("]")) return true;
    for (;;) {
      JsonNode item;
      if (!Value(item, depth + 1)) return false;
      if (taken) {
        std::string problem;
        // Copied before the item is moved away. It is the line reported unless the callback sets
        // another.
        int64_t line = item.line;
        if (!sink_->take(member, *node.integer, std::move(item), problem, line)) {
          // The reader has already moved past the item, so its own count would name a later line.
          line_ = line;
          return Fail(std::move(problem)), false;
        }
      } else {
        node.items.push_back(std::move(item));
      }
      SkipBlanks();
      if (Literal("]")) return true;
      if (!Literal(",")) return Fail("',' or ']' expected"), false;
    }
  }

  bool Number(JsonNode& node) {
    node.kind = JsonNode::Kind::kNumber;
    const size_t begin = at_;
    if (text_[at_] == '-') ++at_;
    const auto digits = [&] {
      const size_t first = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return at_ > first;
    };
    const size_t first_digit = at_;
    if (!digits()) return Fail("a digit expected"), false;
    // Looks behind the sign: "0", "-0" and "0.5" pass, "01" and "-01" do not.
    if (text_[first_digit] == '0' && at_ - first_digit > 1)
      return Fail("a number begins with 0"), false;
    bool whole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      whole = false;
      if (!digits()) return Fail("a digit expected after '.'"), false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      whole = false;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return Fail("a digit expected in the exponent"), false;
    }
    node.text = std::string(text_.substr(begin, at_ - begin));
    int64_t value = 0;
    const char* const end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, value);
    // "1.0" and "1e3" get no integer since they are not written whole, and 9223372036854775808
    // gets none since it overflows. Each is still a valid number, kept in `text`.
    if (whole && error == std::errc() && stop == end) node.integer = value;
    return true;
  }

  // Four hex digits of a \u escape.
  bool Hex4(uint32_t& unit) {
    // The cursor never passes the end, so the subtraction cannot wrap.
    if (text_.size() - at_ < 4) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text_[at_++];
      unit <<= 4;
      if (c >= '0' && c <= '9') {
        unit |= static_cast<uint32_t>(c - '0');
      } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
        unit |= static_cast<uint32_t>((c | 0x20) - 'a' + 10);
      } else {
        return false;
      }
    }
    return true;
  }


  bool Escape(std::string& out) {
    if (at_ == text_.size()) return Fail("the document ends inside a string"), false;
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return Fail("an unknown escape in a string"), false;
    }
    uint32_t unit = 0;
    if (!Hex4(unit)) return Fail("four hex digits expected after \\u"), false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("a lone low surrogate"), false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t low = 0;
      if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
        return Fail("a high surrogate without its low one"), false;
      }
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, unit);
    return true;
  }

  bool String(std::string& out) {
    ++at_;  // the opening quote
    bool beyond_ascii = false;
    for (;;) {
      if (at_ == text_.size()) return Fail("the document ends inside a string"), false;
      const char c = text_[at_++];
      if (c == '"') {
        // Escapes add only whole characters, so a string without raw bytes from 0x80 up needs no
        // check.
        if (beyond_ascii && HoldsInvalidUtf8(out)) return Fail("a string that is no UTF-8"), false;
        return true;
      }
      beyond_ascii |= static_cast<unsigned char>(c) >= 0x80;
      if (static_cast<unsigned char>(c) < 0x20)
        return Fail("a control character in a string"), false;
      if (c != '\\') {
        out += c;
      } else if (!Escape(out)) {
        return false;
      }
    }
  }

  std::string_view text_;
  const JsonItemSink* sink_;
  int64_t arrays_taken_ = 0;
  size_t at_ = 0;
  int64_t line_ = 1;
  std::string problem_;
};

}  // namespace

// A linear search. The pointer leads into this node and holds only while its members stay
// unchanged; a node that is no object has none, so the result is null.
const JsonNode* JsonNode::Member(std::string_view name) const {
  for (const auto& [member, value] : members) {
    if (member == name) return &value;
  }
  return nullptr;
}

std::optional<JsonNode> ReadJsonDocument(std::string_view text, std::string& problem,
                                         int64_t& line, const JsonItemSink* sink) {
  Reader reader(text, sink);
  std::optional<JsonNode> node = reader.Document();
  if (!node) {
    problem = reader.problem();
    line = reader.line();
  }
  return node;
}

}  // namespace qorvex::cli
