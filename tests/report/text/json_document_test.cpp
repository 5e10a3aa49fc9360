// The json reader of baselines: what it takes, what it refuses and on which
// line it says so.
#include "report/text/json_document.h"

#include <gtest/gtest.h>

namespace qorvex::cli {
namespace {

TEST(JsonDocumentTest, ReadsValuesWithTheirLines) {
  std::string problem;
  int64_t line = 0;
  const std::optional<JsonNode> root = ReadJsonDocument(
      "{\"a\": [1, -20, 2.5, 1e3, 9223372036854775808],\n"
      " \"s\": \"\\u00dc\\ud83d\\ude00\\n\\\"\\/\",\n\n"
      " \"t\": true, \"f\": false, \"n\": null, \"o\": {}}",
      problem, line);
  ASSERT_TRUE(root) << problem;
  const JsonNode& numbers = *root->Member("a");
  ASSERT_EQ(numbers.items.size(), 5u);
  EXPECT_EQ(numbers.items[0].integer, 1);
  EXPECT_EQ(numbers.items[1].integer, -20);
  // Not whole, or beyond int64_t: numbers without an integer.
  EXPECT_FALSE(numbers.items[2].integer);
  EXPECT_FALSE(numbers.items[3].integer);
  EXPECT_FALSE(numbers.items[4].integer);
  EXPECT_EQ(root->Member("s")->text, "\xc3\x9c\xf0\x9f\x98\x80\n\"/");
  EXPECT_EQ(root->Member("s")->line, 2);
  EXPECT_EQ(root->Member("t")->line, 4);
  EXPECT_TRUE(root->Member("t")->boolean);
  EXPECT_FALSE(root->Member("f")->boolean);
  EXPECT_EQ(root->Member("n")->kind, JsonNode::Kind::kNull);
  EXPECT_EQ(root->Member("o")->kind, JsonNode::Kind::kObject);
  EXPECT_EQ(root->Member("x"), nullptr);
}

TEST(JsonDocumentTest, RefusesWhatIsNoJson) {
  struct Case {
    std::string text;
    int64_t line;
  } const cases[] = {
      {"", 1},
      {"{\"a\": 1,}", 1},
      {"[1,\n2\n3]", 3},
      {"{\"a\" 1}", 1},
      {"01", 1},
      {"1.", 1},
      {"-", 1},
      {"\"tab\there\"", 1},
      {"\"\\x\"", 1},
      {"\"\\ud800\"", 1},
      {"\"\\udc00\"", 1},
      {"\"open", 1},
      {"nul", 1},
      {"[] []", 1},
      {std::string(101, '[') + std::string(101, ']'), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    int64_t line = 0;
    EXPECT_FALSE(ReadJsonDocument(c.text, problem, line));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(line, c.line);
  }
  // As deep as a reader allows.
  std::string problem;
  int64_t line = 0;
  EXPECT_TRUE(ReadJsonDocument(std::string(100, '[') + std::string(100, ']'), problem, line));
}

}  // namespace
}  // namespace qorvex::cli
