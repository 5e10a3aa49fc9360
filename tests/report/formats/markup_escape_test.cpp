// The escapes of the SARIF and checkstyle formats: paths as URI references,
// texts as XML attribute values.
#include <gtest/gtest.h>

#include "report/formats/checkstyle_output.h"
#include "report/text/uri_reference.h"

namespace qorvex::cli {
namespace {

TEST(UriReferenceTest, EncodesWhatAUriPathMayNotHold) {
  struct Case {
    std::string path, uri;
    bool relative;
  } const cases[] = {
      {"modA.bas", "modA.bas", true},
      {"../shared/mod-1_x~.bas", "../shared/mod-1_x~.bas", true},
      {"Sub Dir/a#b%c?.bas", "Sub%20Dir/a%23b%25c%3F.bas", true},
      {"a:b.bas", "a%3Ab.bas", true},  // no scheme
      {"caf\xC3\xA9.bas", "caf%C3%A9.bas", true},
      {"x[1]{2}\\\"<>^`|.bas", "x%5B1%5D%7B2%7D%5C%22%3C%3E%5E%60%7C.bas", true},
      {"a&b'(c)+,;=!$*@.bas", "a&b'(c)+,;=!$*@.bas", true},
      {"/home/u/my file.bas", "file:///home/u/my%20file.bas", false},
      {"C:/VB 6/a.bas", "file:///C:/VB%206/a.bas", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UriReference(c.path), c.uri) << c.path;
    EXPECT_EQ(IsRelativeUri(c.path), c.relative) << c.path;
  }
}

TEST(XmlAttributeTest, EscapesMarkupAndControlCharacters) {
  struct Case {
    std::string text, escaped;
  } const cases[] = {
      {"plain text", "plain text"},
      {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
      {"&amp;", "&amp;amp;"},
      {"tab\tline\ncr\r", "tab&#9;line&#10;cr&#13;"},
      {std::string("nul\0bell\a", 9),
       "nul\xEF\xBF\xBD"
       "bell\xEF\xBF\xBD"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlAttribute(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace qorvex::cli
