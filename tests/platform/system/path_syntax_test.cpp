// Roots and separators as each system writes them.
#include "platform/system/path_syntax.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qorvex::system {
namespace {

// Checks how many leading characters of a path RootLength counts as its root, and which characters
// separate its parts, with expectations chosen per system at compile time.
TEST(PathSyntaxTest, RootsOfTheSystem) {
  const struct {
    std::string_view path;
    // The separator behind a root counts when present: //server/share/x gives 15, \\server\share
    // gives 14. 0 means no complete root.
    size_t root;
  } cases[] = {
#ifdef _WIN32
      {"C:/x", 3},           {"c:\\x\\y", 3},          {"C:", 0},  // drive-relative
      {"C:x", 0},            {"/x", 0},                {"\\x", 0},  // current drive
      {"//server/share/x", 15}, {"\\\\server\\share", 14}, {"//server", 0},
      {"//server/", 0},      {"//?/C:/x", 7},          {"\\\\?\\UNC\\srv\\sh\\x", 15},
      {"//./C:/x", 7},       {"x/y", 0},               {"", 0},
#else
      {"/x", 1},  {"/", 1},   {"//server/share/x", 1}, {"C:/x", 0},
      {"x/y", 0}, {"C:\\x", 0}, {"", 0},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(RootLength(c.path), c.root) << c.path;
#ifdef _WIN32
  EXPECT_TRUE(IsPathSeparator('\\'));
  EXPECT_TRUE(WrittenRootsResolve());
#else
  // Here a backslash is an ordinary character in a name, so C:\x above has no root.
  EXPECT_FALSE(IsPathSeparator('\\'));
  EXPECT_FALSE(WrittenRootsResolve());
#endif
  EXPECT_TRUE(IsPathSeparator('/'));
}

}  // namespace
}  // namespace qorvex::system
