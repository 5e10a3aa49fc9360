// A small recursive-descent XML reader: elements, attributes, references
// and whitespace, the parts the formats write.
#include "tests/apps/qorvex/xml_reader.h"

#include <cstdlib>

namespace qorvex::testing {
namespace {

// Turns XML text into a tree of XmlElement in one forward pass. Document skips an optional
// declaration, then calls Element, which calls itself for each child and uses Name and Characters
// for the pieces. They share the offset at_, which each of them leaves just behind what it
// consumed, and problem_, which holds the first error. An empty optional or a false result stops
// the callers at once, so a half-read element is not handed out. Comments, CDATA and DOCTYPE are
// refused, because '!' is no name character.
class Reader {
 public:
  // Keeps a reference and no copy, so the text must outlive the reader. ParseXml meets this by
  // using the reader within a single expression.
  explicit Reader(const std::string& text) : text_(text) {}

  std::optional<XmlElement> Document(std::string& problem) {
    if (text_.starts_with("<?xml")) {
      const size_t end = text_.find("?>");
      if (end == std::string::npos) return Fail(problem, "unclosed XML declaration");
      at_ = end + 2;
    }
    SkipBlanks();
    std::optional<XmlElement> root = Element();
    SkipBlanks();
    // Checked only when a root was read, so the reason for a failed element is not replaced by
    // this one. Fail adds the offset.
    if (root && at_ != text_.size()) problem_ = "text after the root element";
    if (!problem_.empty()) return Fail(problem, problem_);
    return root;
  }

 private:
  std::optional<XmlElement> Fail(std::string& problem, const std::string& why) {
    problem = why + " at offset " + std::to_string(at_);
    return std::nullopt;
  }
  bool Error(const std::string& why) {
    if (problem_.empty()) problem_ = why + " at offset " + std::to_string(at_);
    return false;
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  void SkipBlanks() {
    while (!AtEnd() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  static bool NameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
  }
  std::string Name() {
    const size_t start = at_;
    while (!AtEnd() && NameChar(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  // Characters up to `stop`, references resolved.
  bool Characters(char stop, std::string& out) {
    // The test for `stop` comes before the test for '<': element content stops at '<' as its
    // normal end, while inside a quoted value the same character is an error. The end of the text
    // also ends the loop with true, so callers must check AtEnd themselves.
    while (!AtEnd() && text_[at_] != stop) {
      // Where char is signed, bytes from 0x80 up would be negative and be taken for control
      // characters without the cast.
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return Error("control character");
      if (c == '<') return Error("raw '<'");
      if (c == '&') {
        const size_t end = text_.find(';', at_);
        if (end == std::string::npos) return Error("unclosed reference");
        const std::string entity = text_.substr(at_ + 1, end - at_ - 1);
        if (entity == "amp")
          out += '&';
        else if (entity == "lt")
          out += '<';
        else if (entity == "gt")
          out += '>';
        else if (entity == "quot")
          out += '"';
        else if (entity == "apos")
          out += '\'';
        else if (entity.size() > 1 && entity[0] == '#') {
          const bool hex = entity[1] == 'x';
          const long code = std::strtol(entity.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10);
          // Only codes that fit one ASCII byte pass, since one char is appended: &#65; and &#x41;
          // both give 'A', while &#228; is refused.
          if (code != 9 && code != 10 && code != 13 && (code < 0x20 || code > 0x7F)) {
            return Error("reference to a character the reader does not take");
          }
          out += static_cast<char>(code);
        } else {
          return Error("unknown entity &" + entity + ";");
        }
        at_ = end + 1;
        continue;
      }
      out += text_[at_++];
    }
    return true;
  }

  std::optional<XmlElement> Element() {
    // The comma operator records the reason, drops the false from Error and returns the empty
    // optional.
    if (AtEnd() || text_[at_] != '<') return Error("no element"), std::nullopt;
    ++at_;
    XmlElement element;
    element.name = Name();
    if (element.name.empty()) return Error("element without a name"), std::nullopt;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return Error("unclosed tag"), std::nullopt;
      // compare shortens its range at the end of the text, so a lone last '/' is simply unequal.
      if (text_.compare(at_, 2, "/>") == 0) {
        at_ += 2;
        return element;
      }
      if (text_[at_] == '>') break;
      const std::string name = Name();
      if (name.empty()) return Error("no attribute name"), std::nullopt;
      SkipBlanks();
      if (AtEnd() || text_[at_] != '=') return Error("attribute without '='"), std::nullopt;
      ++at_;
      SkipBlanks();
      if (AtEnd() || (text_[at_] != '"' && text_[at_] != '\'')) {
        return Error("unquoted attribute"), std::nullopt;
      }
      const char quote = text_[at_++];
      std::string value;
      if (!Characters(quote, value)) return std::nullopt;
      if (AtEnd()) return Error("unclosed attribute value"), std::nullopt;
      ++at_;
      // emplace leaves an existing entry alone and reports false, which reveals the duplicate.
      if (!element.attributes.emplace(name, value).second) {
        return Error("attribute " + name + " twice"), std::nullopt;
      }
    }
    ++at_;
    for (;;) {
      std::string text;
      if (!Characters('<', text)) return std::nullopt;
      element.inner_text += text;
      if (AtEnd()) return Error("unclosed element " + element.name), std::nullopt;
      if (text_.compare(at_, 2, "</") == 0) {
        at_ += 2;
        if (Name() != element.name) return Error("end tag does not match"), std::nullopt;
        SkipBlanks();
        if (AtEnd() || text_[at_] != '>') return Error("unclosed end tag"), std::nullopt;
        ++at_;
        return element;
      }
      std::optional<XmlElement> child = Element();
      if (!child) return std::nullopt;
      // Must come before the move below, which empties the child. For <a>x<b>y</b>z</a> the text
      // of a grows as x, xy, xyz.
      element.inner_text += child->inner_text;
      element.children.push_back(std::move(*child));
    }
  }

  const std::string& text_;
  size_t at_ = 0;
  std::string problem_;
};

}  // namespace

std::optional<XmlElement> ParseXml(const std::string& text, std::string& problem) {
  return Reader(text).Document(problem);
}

}  // namespace qorvex::testing
