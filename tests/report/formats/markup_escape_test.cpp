// The escapes of the JSON, SARIF and checkstyle formats: texts as JSON
// strings, paths as URI references, texts as XML attribute values.
#include <gtest/gtest.h>

#include "report/formats/checkstyle_output.h"
#include "report/text/json_text.h"
#include "report/text/uri_reference.h"

namespace qorvex::cli {
namespace {

TEST(JsonStringTest, EscapesQuotesBackslashesAndControlCharacters) {
  struct Case {
    std::u16string text;
    std::string json;
  } const cases[] = {
      {u"plain", "\"plain\""},
      {u"say \"hi\"", "\"say \\\"hi\\\"\""},
      {u"C:\\VB\\a.bas", "\"C:\\\\VB\\\\a.bas\""},
      {u"\\", "\"\\\\\""},
      {u"/", "\"/\""},
      {std::u16string(u"nul\0tab\tlf\nesc\x1b\x1f", 16),
       "\"nul\\u0000tab\\u0009lf\\u000aesc\\u001b\\u001f\""},
      {u"del\x7f", "\"del\x7f\""},  // not a control character to JSON
      {u"caf\u00e9 \U0001F600", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
      {std::u16string(1, u'\xD800'), "\"\xEF\xBF\xBD\""},  // a lone surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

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
      // Invalid UTF-8 and C1 controls would make the document not well-formed.
      {"a\xFF" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
      {"csi\xC2\x9B", "csi\xEF\xBF\xBD"},
      // U+FFFE and U+FFFF are not XML 1.0 characters; U+FFFD and U+EFBF are.
      {"a\xEF\xBF\xBE" "b\xEF\xBF\xBF", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
      {"\xEF\xBF\xBD\xEE\xBE\xBF", "\xEF\xBF\xBD\xEE\xBE\xBF"},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlAttribute(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace qorvex::cli
