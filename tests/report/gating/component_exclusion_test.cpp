// The patterns that hold components to no limits.
#include "report/gating/component_exclusion.h"

#include <gtest/gtest.h>

namespace qorvex::cli {
namespace {

TEST(ComponentExclusionTest, GlobsMatchSegmentsWithoutRegardToCase) {
  const struct {
    const char* pattern;
    const char* path;
    bool matches;
  } kCases[] = {
      {"vendor/*.bas", "vendor/Json.bas", true},
      {"vendor/*.bas", "vendor/sub/Json.bas", false},  // * stays in its segment
      {"vendor/**", "vendor/sub/Json.bas", true},
      {"**/gen_*.cls", "a/b/gen_Table.cls", true},
      {"**/gen_*.cls", "gen_Table.cls", true},  // ** may be no segment
      {"VENDOR/JSON.BAS", "vendor/Json.bas", true},
      {"mod?.bas", "modA.bas", true},
      {"mod?.bas", "modAB.bas", false},
      {"*", "", true},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"../shared/*", "../shared/m.bas", true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GlobMatches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
  }
}

}  // namespace
}  // namespace qorvex::cli
