// An XML reader for the tests: parses a document into its elements and
// refuses one that is not well-formed, so that a test sees the output as an
// XML parser does.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorvex::testing {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;  // values with references resolved
  std::vector<XmlElement> children;
  // All character data inside, the children's in their place, references
  // resolved: what a reader of a page sees of it.
  std::string inner_text;
};

// The root element of `text`, which may begin with an XML declaration; none,
// with the reason in `problem`, when the document is not well-formed: tags
// that do not match, an attribute twice or unquoted, a raw '<' or '&' in a
// value, an unknown entity, a control character XML does not allow, text
// after the root.
std::optional<XmlElement> ParseXml(const std::string& text, std::string& problem);

}  // namespace qorvex::testing
