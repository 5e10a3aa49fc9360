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
      // A member twice, among few members and among many.
      {"{\"a\": 1,\n\"a\": 2}", 2},
      {[] {
         std::string many = "{";
         for (int k = 0; k < 40; ++k) many += "\"m" + std::to_string(k) + "\": 0,\n";
         return many + "\"m7\": 1}";
       }(),
       41},
      // Bytes that are no UTF-8 in a string.
      {"[\"ok\",\n\"\xc3\"]", 2},
      {"\"\xed\xa0\x80\"", 1},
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

// The items of the arrays at the sink's depth go to it, not into the tree;
// its refusal ends the reading at the item's line.
TEST(JsonDocumentTest, ASinkTakesTheItemsOfTheArraysAtItsDepth) {
  std::vector<std::string> taken;
  JsonItemSink sink{1, [&taken](std::string_view member, int64_t array, JsonNode&& item,
                                std::string& problem, int64_t& line) {
                      if (item.kind == JsonNode::Kind::kString && item.text == "no") {
                        problem = "refused";
                        line = item.line;
                        return false;
                      }
                      taken.push_back(std::string(member) + std::to_string(array) + ":" +
                                      (item.kind == JsonNode::Kind::kNumber ? item.text : "?"));
                      return true;
                    }};
  std::string problem;
  int64_t line = 0;
  const std::optional<JsonNode> root =
      ReadJsonDocument("{\"a\": [1, 2], \"b\": [[3]], \"c\": []}", problem, line, &sink);
  ASSERT_TRUE(root) << problem;
  EXPECT_EQ(taken, (std::vector<std::string>{"a0:1", "a0:2", "b1:?"}));
  EXPECT_TRUE(root->Member("a")->items.empty());
  EXPECT_EQ(root->Member("c")->integer, 2);
  EXPECT_FALSE(ReadJsonDocument("{\"a\": [1,\n\"no\"]}", problem, line, &sink));
  EXPECT_EQ(problem, "refused");
  EXPECT_EQ(line, 2);
}

}  // namespace
}  // namespace qorvex::cli
